/*
 * Passes calls out to the native host and hands the host's JSON messages to registered handlers.
 * DeployFunc() joins both directions: it calls the host and registers a handler under the same
 * name. A message enters at OnHostMessage(), is parsed and checked by ReceiveMessage(), and
 * reaches the handler found in _funcCollection, which registration and dispatch share.
 */
#include "framework/AndroidSDKMsgHandler.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/OutsideJson.h"
#include "host/NativeHost.h"

namespace CommonWorkFlow {

void AndroidSDKMsgHandler::Awake() {
    init();
}

// Called from Awake() and from each registration; whichever comes first empties the collection,
// and later calls return at once. Without the flag, a late Awake() would wipe handlers registered
// before it.
void AndroidSDKMsgHandler::init() {
    // Registration may come before the component wakes (an inactive object); it then stays.
    if (inited_) return;
    inited_ = true;
    _funcCollection.clear();
}

void AndroidSDKMsgHandler::InvokeSDKFunc(const std::string& Funcname,
                                         const std::vector<std::string>& args) {
    platform::NativeHost* host = platform::NativeHost::current();
    if (!host) {
        // Static, so a run without a host logs this once, with the name of the first dropped call,
        // and not at every call.
        static bool told = false;
        if (!told)
            platform::Log::Info("no native host: calls to it are dropped (" + Funcname + ")");
        told = true;
        return;
    }
    host->CallMethod(Funcname, args);
}

void AndroidSDKMsgHandler::DeployFunc(const std::string& Funcname,
                                      const std::vector<std::string>& args) {
    InvokeSDKFunc(Funcname, args);
}

void AndroidSDKMsgHandler::DeployFunc(const std::string& Funcname, Handler _cb,
                                      const std::vector<std::string>& args) {
    InvokeSDKFunc(Funcname, args);
    // Registering after the call is enough because the host's messages arrive between frames. The
    // handler is registered even when there is no host to take the call.
    DeployReceiveFunc(Funcname, std::move(_cb));
}

void AndroidSDKMsgHandler::DeployReceiveFunc(const std::string& Funcname, Handler _cb) {
    init();
    // The name is checked before the callback, so an empty callback for a registered name is
    // reported as a duplicate. In both error cases the collection stays as it was.
    if (_funcCollection.count(Funcname)) {
        platform::Log::Error("-------------------  " + Funcname +
                             "  配置方法已存在 -------------------");
    } else if (!_cb) {
        platform::Log::Error("-------------------  " + Funcname +
                             "  配置方法的回调不能为空 -------------------");
    } else {
        _funcCollection.emplace(Funcname, std::move(_cb));
    }
}

void AndroidSDKMsgHandler::ReceiveMessage(const std::string& json) {
    platform::OutsideJson parsed = platform::ParseOutsideJson(json);
    if (!parsed.value) {
        platform::Log::Error("host message dropped, it " + parsed.problem + ": " +
                             platform::LogValue(json));
        return;
    }
    const nlohmann::json& message = *parsed.value;
    if (!message.is_object()) {
        platform::Log::Error("host message dropped, it is not a JSON object: " +
                             platform::LogValue(json));
        return;
    }
    // A missing or non-text "function" names no handler.
    std::string name;
    // The text check matters: get<std::string>() throws on another JSON type, and this line stands
    // outside the try block below.
    if (auto it = message.find("function"); it != message.end() && it->is_string())
        name = it->get<std::string>();

    auto found = _funcCollection.find(name);
    if (found == _funcCollection.end()) {
        platform::Log::Error("-------------------  没有配置 该方法的回调  " +
                             platform::LogValue(json) + " Funcname " + platform::LogValue(name) +
                             " _funcCollection " + std::to_string(_funcCollection.size()) +
                             " -------------------");
        return;
    }
    // A copy: the handler may register others while it runs.
    Handler handler = found->second;
    if (!handler) {
        platform::Log::Error("-------------------  该方法的回调 丢失 -------------------");
        return;
    }
    // A handler that throws, for example on a JSON field of an unexpected type, costs only its own
    // message; the error is logged and the caller carries on.
    try {
        handler(message);
    } catch (const std::exception& e) {
        platform::Log::Error("the handler of host message " + platform::LogValue(name) +
                             " failed: " + platform::LogValue(e.what()));
    }
}

// True means that the method name was recognised, even if ReceiveMessage() then dropped the text.
bool AndroidSDKMsgHandler::OnHostMessage(const std::string& method, const std::string& text) {
    if (method != "ReceiveMessage") return false;
    ReceiveMessage(text);
    return true;
}

}  // namespace CommonWorkFlow
