// The loading scene: loads the game scene in the background while a percentage climbs one a
// frame; on the way it starts the platform services (1 %), builds the object pools (40 %) and
// loads the tables and the saved progress (60 %). At 100 % the game scene takes over.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "anim/AnimationCurve.h"
#include "core/Component.h"
#include "core/Object.h"
#include "core/Routine.h"

namespace platform {
class AsyncOperation;
class Image;
class Text;
}  // namespace platform

class SDKSupervisorDemo;

class LoadingScene : public platform::Component {
  public:
    platform::Ref<platform::Image> Image;
    platform::AnimationCurve m_LerpCurve;
    platform::Ref<SDKSupervisorDemo> _SDk;
    // Optional: a text that shows the percentage, and a bar filled by it.
    platform::Ref<platform::Text> percentText;
    platform::Ref<platform::Image> progressBar;

    int displayProgress = 0;
    int toProgress = 0;

    // Starts the loading routine (again).
    void LoadButton();
    void SetLoadingPercentage(int displayProgress);
    // A shipped table is broken: the climb stops and the screen says why.
    bool stopped() const { return stopped_; }

    // Called at each shown percentage (tests and tools watch the climb).
    static inline std::function<void(int)> onPercentage;

    void Deserialize(platform::FieldReader& fields) override;
    void Start() override;

  private:
    platform::Routine LoadingRoutine();
    void Stop(const std::string& problem);
    bool stopped_ = false;
    std::shared_ptr<platform::AsyncOperation> op;
};
