// Plain web requests with callbacks, and the current UTC time read from a web server's "date"
// header (independent of the device's clock). The request runs off the main thread; its
// routine resumes on the main thread, so every callback runs there.
//
// The network-time address is a setting (host.json "networkTimeUrl" or --network-time-url);
// while it is empty, asking for the time fails at once with the error callback.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Routine.h"
#include "framework/Callback.h"

namespace platform {
class WebRequest;
}

namespace CommonWorkFlow {

class WebRequestMonitor : public platform::Component {
  public:
    // The request in progress (the last one started).
    std::shared_ptr<platform::WebRequest> _webRequest;
    // The last server time read, in UTC.
    std::chrono::system_clock::time_point dt;

    static void SetNetworkTimeAddress(std::string url) { networkTimeAddress_ = std::move(url); }
    static const std::string& NetworkTimeAddress() { return networkTimeAddress_; }

    // Calls `startWebRequset`, then GETs `url` when the device has a network (else `Error`).
    void baseRequset(const std::string& url, Callback<> startWebRequset,
                     Callback<> finishWebRequset, Callback<> Error);
    // The waiting routine that performs one GET request.
    platform::Routine WebRequset(std::string url, Callback<> netCb, Callback<> netCbError);
    // Passes the server's UTC time as "yyyy/M/d/h/m/s" to `finishWebRequset`.
    void GetGMTUniversalTime(Callback<> startWebRequset, Callback<std::string> finishWebRequset,
                             Callback<> Error);

    // "yyyy/M/d/h/m/s": no leading zeros, and the hour of the 12-hour clock (1 to 12) without
    // a morning or afternoon mark.
    static std::string FormatUniversalTime(std::chrono::system_clock::time_point utc);

  private:
    static inline std::string networkTimeAddress_;
};

}  // namespace CommonWorkFlow
