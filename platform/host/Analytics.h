// The analytics service client: it is initialised once with the service's keys, then design
// events (colon-separated ids) go to the installed sink.
#pragma once

#include <memory>
#include <string>

namespace platform {

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    // The service's keys; a sink that needs none ignores them.
    virtual void Initialize(const std::string& /*gameKey*/, const std::string& /*secretKey*/) {}
    virtual void DesignEvent(const std::string& id) = 0;
};

class Analytics {
  public:
    // Without a sink, events are dropped.
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
    static AnalyticsSink* sink();
    static void Initialize(const std::string& gameKey, const std::string& secretKey);
    static void DesignEvent(const std::string& id);
};

}  // namespace platform
