/*
 * Forwards analytics calls to a single process-wide sink that can be replaced at any time.
 */
#include "host/Analytics.h"

namespace platform {

namespace {
std::shared_ptr<AnalyticsSink>& Sink() {
    static std::shared_ptr<AnalyticsSink> s;
    return s;
}
}  // namespace

void Analytics::SetSink(std::shared_ptr<AnalyticsSink> sink) {
    Sink() = std::move(sink);
}
AnalyticsSink* Analytics::sink() {
    return Sink().get();
}

// Reaches only the sink installed at this moment; one set later does not receive these keys.
void Analytics::Initialize(const std::string& gameKey, const std::string& secretKey) {
    if (Sink()) Sink()->Initialize(gameKey, secretKey);
}

void Analytics::DesignEvent(const std::string& id) {
    if (Sink()) Sink()->DesignEvent(id);
}

}  // namespace platform
