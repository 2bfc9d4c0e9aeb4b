// What the game's bridge to the native layer offers: calls out by method name with string
// arguments, and incoming messages (JSON text whose "function" names the handler).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "framework/Callback.h"

namespace CommonWorkFlow {

class IinteractionEntity {
  public:
    virtual ~IinteractionEntity() = default;
    virtual void init() = 0;
    virtual void InvokeSDKFunc(const std::string& Funcname,
                               const std::vector<std::string>& args) = 0;
    virtual void ReceiveMessage(const std::string& json) = 0;
    virtual void DeployFunc(const std::string& Funcname, const std::vector<std::string>& args) = 0;
    virtual void DeployFunc(const std::string& Funcname, Callback<const nlohmann::json&> _cb,
                            const std::vector<std::string>& args) = 0;
};

}  // namespace CommonWorkFlow
