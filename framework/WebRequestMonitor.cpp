/*
 * Runs GET requests as coroutines that report through callbacks, and builds on them to read a
 * server's clock. A time request hands its own completion step to the plain request path, which
 * checks the network, starts the routine and passes on the outcome callbacks. The routine stores
 * its request in _webRequest, where the completion step then finds the date header.
 */
#include "framework/WebRequestMonitor.h"

#include <ctime>

#include "core/Log.h"
#include "host/HttpDate.h"
#include "host/NetworkReachability.h"
#include "host/WebRequest.h"

namespace CommonWorkFlow {

void WebRequestMonitor::baseRequset(const std::string& url, Callback<> startWebRequset,
                                    Callback<> finishWebRequset, Callback<> Error) {
    // The start callback runs before the network check, so an offline caller still gets it,
    // followed by Error.
    if (startWebRequset) startWebRequset();
    if (platform::NetworkReachability::IsReachable()) {
        StartCoroutine(WebRequset(url, std::move(finishWebRequset), std::move(Error)));
        return;
    }
    if (Error) Error();
    platform::Log::Error("该设备无网络连接");
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle across the wait.
platform::Routine WebRequestMonitor::WebRequset(std::string url, Callback<> netCb,
                                                Callback<> netCbError) {
    auto request = platform::WebRequest::Get(std::move(url));
    _webRequest = request;
    request->SendWebRequest();
    // A named wait: g++ 12 destroys a temporary of a co_await expression twice, which would
    // drop the captured request once too often.
    platform::WaitUntil finished([request] { return request->isDone(); });
    co_await finished;

    if (request->isNetworkError()) {
        if (netCbError) netCbError();
        platform::Log::Error("----------- 请求出错网络超时 系统错误 ---------------");
        platform::Log::Info("web request " + platform::LogValue(request->url()) + ": " +
                            platform::LogValue(request->error()));
    } else if (request->result() == platform::WebRequest::Result::Success) {
        if (netCb) netCb();
    } else {
        // The request ended without a network error, yet its result is not Success.
        if (netCbError) netCbError();
        platform::Log::Error("----------- Http 远程通信结束 系统错误 ---------------");
    }
}

void WebRequestMonitor::GetGMTUniversalTime(Callback<> startWebRequset,
                                            Callback<std::string> finishWebRequset,
                                            Callback<> Error) {
    if (networkTimeAddress_.empty()) {
        // Start and then Error run here too, the same order a caller sees when the device is
        // offline.
        if (startWebRequset) startWebRequset();
        if (Error) Error();
        platform::Log::Error(
            "network time: no address is set (host.json \"networkTimeUrl\" or "
            "--network-time-url)");
        return;
    }
    // The completion step reads the last request started, as the time source is one address.
    auto completion = [this, finish = std::move(finishWebRequset)] {
        if (!finish) return;
        std::string date = _webRequest ? _webRequest->GetResponseHeader("date") : std::string();
        if (date.empty()) return;
        auto parsed = platform::ParseHttpDate(date);
        if (!parsed) {
            platform::Log::Warning("network time: the server's date header cannot be read: " +
                                   platform::LogValue(date, 100));
            return;
        }
        // dt is set before the callback, which can therefore already read the new time from it.
        dt = *parsed;
        finish(FormatUniversalTime(dt));
    };
    baseRequset(networkTimeAddress_, std::move(startWebRequset), completion, std::move(Error));
}

std::string WebRequestMonitor::FormatUniversalTime(std::chrono::system_clock::time_point utc) {
    std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm u{};
    gmtime_r(&t, &u);
    // Hours 0 and 12 both become 12, and 15 becomes 3.
    int hour12 = u.tm_hour % 12 == 0 ? 12 : u.tm_hour % 12;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 print as 2024/3.
    return std::to_string(u.tm_year + 1900) + "/" + std::to_string(u.tm_mon + 1) + "/" +
           std::to_string(u.tm_mday) + "/" + std::to_string(hour12) + "/" +
           std::to_string(u.tm_min) + "/" + std::to_string(u.tm_sec);
}

}  // namespace CommonWorkFlow
