// The remote parameters the host hands over, and what the game reads from them.
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/OutsideJson.h"
#include "host/NativeHost.h"
#include "services/SDKJsonFields.h"
#include "services/SDKSupervisorDemo.h"

namespace {

// An integer parameter; absent reads as 0, and so does one of the wrong kind (with a warning).
int ParamInt(const char* key) {
    // Callers check HasParams() first: on null parameters Int() answers Wrong, and a warning about
    // the kind would be logged. A number beyond int's range, such as 3000000000, is also Wrong and
    // reads as 0.
    auto f = sdkjson::Int(SDKSupervisorDemo::configParams, key);
    if (f.kind == sdkjson::Kind::Wrong)
        platform::Log::Warning(std::string("remote parameter \"") + key +
                               "\" is not an integer; read as 0");
    return f.value;
}

// A text parameter; absent reads as "", and so does one of the wrong kind (with a warning).
std::string ParamString(const char* key) {
    auto f = sdkjson::String(SDKSupervisorDemo::configParams, key);
    if (f.kind == sdkjson::Kind::Wrong)
        platform::Log::Warning(std::string("remote parameter \"") + key +
                               "\" is not a text; read as empty");
    // Absent and Wrong both carry an empty value, so no separate branch is needed.
    return f.value;
}

bool HasParams() {
    // Null before the first successful read, after a failed one and after OnDestroy().
    return !SDKSupervisorDemo::configParams.is_null();
}

std::optional<std::string> OptionalString(const char* key) {
    // nullopt means there are no parameters at all; an empty text means they exist but this one is
    // absent, empty or of the wrong kind.
    if (!HasParams()) return std::nullopt;
    return ParamString(key);
}

}  // namespace

void SDKSupervisorDemo::GetConfigParam() {
    // Parameters once read are kept. While they are still null, because the host is missing or its
    // text empty or bad, a later call tries again.
    if (HasParams()) return;
    try {
        platform::NativeHost* host = platform::NativeHost::current();
        std::optional<std::string> text = host ? host->GetStringField("params") : std::nullopt;
        if (!text || text->empty()) return;
        platform::OutsideJson parsed = platform::ParseOutsideJson(*text);
        if (!parsed.value)
            throw std::runtime_error("the text of the host's params " + parsed.problem + ": " +
                                     platform::LogValue(*text));
        // Keeps configParams either null or an object. isTest() indexes it by key after a Wrong
        // result, which would throw on an array or a plain value.
        if (!parsed.value->is_object())
            throw std::runtime_error("the host's params are not a JSON object: " +
                                     platform::LogValue(*text));
        configParams = std::move(*parsed.value);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("GetConfigParam: ") + e.what());
        configParams = nullptr;
    }
}

bool SDKSupervisorDemo::isTest() {
    // The answer is looked up once and then cached; an absent parameter caches 0. A wrong kind
    // leaves -1, so the result is false and the next call looks again.
    if (isCommonLog == -1 && HasParams()) {
        auto f = sdkjson::Int(configParams, "isCommonLog");
        if (f.kind == sdkjson::Kind::Wrong)
            platform::Log::Error(
                "get isCommonLog configParams error \"isCommonLog\" is not an "
                "integer: " +
                platform::LogValue(sdkjson::Dump(configParams["isCommonLog"])));
        else
            isCommonLog = f.value;
    }
    return isCommonLog == 1;
}

bool SDKSupervisorDemo::IsShowReview() {
    // Absent means yes here, unlike the other switches, so the key is tested before ParamInt() can
    // turn its absence into 0.
    if (!HasParams() || !configParams.contains("isShowReview")) return true;
    return ParamInt("isShowReview") != 0;
}

std::optional<std::string> SDKSupervisorDemo::GetReviewUrl() {
    return OptionalString("reviewUrl");
}

bool SDKSupervisorDemo::IsUseUmeng() {
    // Only exactly 1 switches it on; 2 counts as off.
    return HasParams() && ParamInt("isUseUmeng") == 1;
}

std::optional<std::string> SDKSupervisorDemo::GetUmengAppKey() {
    return OptionalString("umengAppkey");
}

std::string SDKSupervisorDemo::GetUmengChannel() {
    return HasParams() ? ParamString("umengChannel") : std::string();
}

bool SDKSupervisorDemo::IsUseGameAnalytics() {
    return HasParams() && ParamInt("isUseGameAnalytics") == 1;
}

std::optional<std::string> SDKSupervisorDemo::GetGameAnalyticsGamekey() {
    return OptionalString("gameAnalyticsGamekey");
}

std::optional<std::string> SDKSupervisorDemo::GetGameAnalyticsSecretkey() {
    return OptionalString("gameAnalyticsSecretkey");
}

int SDKSupervisorDemo::GetBannerHeight() {
    return HasParams() ? ParamInt("bannerHeight") : 0;
}
