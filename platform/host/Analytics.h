// The analytics service client: design events (colon-separated ids) go to the installed sink.
#pragma once

#include <memory>
#include <string>

namespace platform {

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void DesignEvent(const std::string& id) = 0;
};

class Analytics {
  public:
    // Without a sink, events are dropped.
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
    static AnalyticsSink* sink();
    static void DesignEvent(const std::string& id);
};

}  // namespace platform
