// The base of the game's supervisor of platform services: it keeps its object across scene
// changes and holds the bridge to the native layer, which a subclass sets up.
#pragma once

#include "core/Component.h"
#include "core/Object.h"
#include "framework/AndroidSDKMsgHandler.h"
#include "framework/ISupervisorCore.h"

namespace CommonWorkFlow {

class SDKSupervisor : public platform::Component, public ISupervisorCore {
  public:
    // The bridge; set by the subclass's platform set-up.
    platform::Ref<AndroidSDKMsgHandler> _androidSDKMsgHandler;

    // Marks the supervisor's object to survive scene changes.
    void init() override;
    void DeployPlatform() override {}
    void DeployStatistical() override {}
    void DeployUsefullFunc() override {}
};

}  // namespace CommonWorkFlow
