/*
 * Makes the object that carries this component outlive scene loads.
 */
#include "framework/SDKSupervisor.h"

#include "core/GameObject.h"

namespace CommonWorkFlow {

void SDKSupervisor::init() {
    platform::DontDestroyOnLoad(gameObject());
}

}  // namespace CommonWorkFlow
