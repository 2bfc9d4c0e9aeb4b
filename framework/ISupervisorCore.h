// The set-up steps of a supervisor of the platform services.
#pragma once

namespace CommonWorkFlow {

class ISupervisorCore {
  public:
    virtual ~ISupervisorCore() = default;
    virtual void init() = 0;
    virtual void DeployPlatform() = 0;
    virtual void DeployUsefullFunc() = 0;
    virtual void DeployStatistical() = 0;
};

}  // namespace CommonWorkFlow
