// The bookkeeping of panels: the one on top, the names of those beneath it, and every panel
// opened so far by name. Panels are never destroyed in this game; closing hides the top one
// and shows the one beneath again.
#pragma once

#include <map>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Object.h"
#include "framework/BaseView.h"

class WindowSwitch : public platform::Component {
  public:
    struct PanelInfo {
        std::string name;
        platform::Ref<platform::GameObject> obj;
        OpenPanelType type = OpenPanelType::Open_Mul;
        bool isDestory = false;
        platform::Ref<BaseView> t;
    };

    static inline WindowSwitch* instance = nullptr;
    std::optional<PanelInfo> curPanel;
    std::optional<PanelInfo> prePanel;
    std::vector<std::string> preStack;  // the top is the back
    std::map<std::string, PanelInfo> mPanelDic;

    // Finds the panel under `parent` (or makes it from `path`) and opens it.
    template <class T>
    T* OpenWindow(const std::string& name, const std::string& path, OpenPanelType openType,
                  bool isNeedOcclusion, platform::Transform* parent, bool isdestory);
    // The stack bookkeeping of an open.
    void OpenWindow(platform::GameObject* obj, OpenPanelType openType, bool isDestory, BaseView* t);
    void PreOpenWindow(platform::GameObject* obj, OpenPanelType openType, bool isDestory,
                       BaseView* t);
    void CloseCurrentWindow();
    // The player leaves the panel on top without choosing: its own closing step runs.
    void DismissCurrentWindow();
    // The game quits: every panel still shown settles what it offers, the top one first.
    void SettleOpenWindowsForQuit();
    void CloseAllWindow();
    void CloseSomePanel(int count);
    void ShowPanel(BaseView* t, bool isShow, platform::GameObject* obj);
    void ClearStack(bool saveBuilding);
    std::string PopStack();
    std::string PeekStack() const;
    std::optional<PanelInfo> GetPreObj() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    // Finds or creates the panel object and its view component (added when missing).
    platform::GameObject* FindOrCreate(const std::string& name, const std::string& path,
                                       platform::Transform* parent, bool& created);
};

#include "core/Transform.h"

template <class T>
T* WindowSwitch::OpenWindow(const std::string& name, const std::string& path,
                            OpenPanelType openType, bool /*isNeedOcclusion*/,
                            platform::Transform* parent, bool isdestory) {
    bool created = false;
    platform::GameObject* obj = FindOrCreate(name, path, parent, created);
    if (!obj) return nullptr;
    T* view = obj->GetComponent<T>();
    if (!view && created) view = obj->AddComponent<T>();
    OpenWindow(obj, openType, isdestory, view);
    if (view) view->OnReInit();
    return view;
}
