// Owns the interface canvas and is the door through which panels are opened and closed.
#pragma once

#include <string>

#include "core/Component.h"
#include "framework/WindowSwitch.h"

namespace platform {
class Transform;
}

class PanelManager : public platform::Component {
  public:
    static inline PanelManager* mInstance = nullptr;
    // The single manager; the canvas is made from its template on first use.
    static PanelManager* instance();

    WindowSwitch* windowswitch = nullptr;

    platform::Transform* UITransform();
    platform::Transform* UIPoolManager();

    template <class T>
    T* OpenPanel(const std::string& name, const std::string& path, OpenPanelType openType,
                 bool isNeedOcclusion = true, platform::Transform* parent = nullptr,
                 bool isdestory = false) {
        return windowswitch ? windowswitch->OpenWindow<T>(name, path, openType, isNeedOcclusion,
                                                          parent, isdestory)
                            : nullptr;
    }
    void CloseCurrentPanel();
    // Escape: the panel on top closes its own way.
    void DismissCurrentPanel();
    // Quitting: every open panel settles what it offers.
    void SettleOpenPanelsForQuit();
    void CloseAllPanel();
    void CloseSomePanel();

    void Awake() override;
    void OnDestroy() override;

  private:
    platform::Ref<platform::Transform> mUITransform;
    platform::Ref<platform::Transform> _UIPoolManager;
};
