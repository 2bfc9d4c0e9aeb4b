// The bridge to the host's native layer. Outgoing calls go to the installed native host by
// method name; incoming messages arrive as JSON text through ReceiveMessage (the host sends
// them to this object's "ReceiveMessage" between frames) and go to the handler registered
// under their "function". It knows nothing of what the messages mean. A message past the
// limits for outside JSON (64 KiB, 64 levels deep; core/OutsideJson.h), one that is not a JSON
// object, or one for no registered name is dropped with an error that quotes it, cut short.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Component.h"
#include "framework/IinteractionEntity.h"
#include "host/HostMessage.h"

namespace CommonWorkFlow {

class AndroidSDKMsgHandler : public platform::Component,
                             public IinteractionEntity,
                             public platform::HostMessageReceiver {
  public:
    using Handler = Callback<const nlohmann::json&>;

    std::map<std::string, Handler> _funcCollection;

    // Starts with no handlers; runs once, when the component comes to life.
    void init() override;
    // Calls the host's method without result; dropped when there is no native host.
    void InvokeSDKFunc(const std::string& Funcname, const std::vector<std::string>& args) override;
    // Dispatches one message from the host.
    void ReceiveMessage(const std::string& json) override;
    void DeployFunc(const std::string& Funcname, const std::vector<std::string>& args) override;
    // Calls the host, then registers `_cb` for the host's messages of that name.
    void DeployFunc(const std::string& Funcname, Handler _cb,
                    const std::vector<std::string>& args) override;
    // Registers `_cb` for incoming messages whose "function" is `Funcname`; the first
    // registration of a name stays.
    void DeployReceiveFunc(const std::string& Funcname, Handler _cb);

    // The host addresses the bridge's object with the method "ReceiveMessage".
    bool OnHostMessage(const std::string& method, const std::string& text) override;

    void Awake() override;

  private:
    bool inited_ = false;
};

}  // namespace CommonWorkFlow
