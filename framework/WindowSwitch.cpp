/*
 * Opens panels by name and steps back through them. Opening finds or creates the object, may put
 * the name of the panel it covers on preStack, and makes the new one curPanel; closing pops a name
 * and looks it up in mPanelDic to show that panel again. A stacked name without a record there
 * leads to no panel. After a close, prePanel describes the new top of the stack.
 */
#include "framework/WindowSwitch.h"

#include <algorithm>

#include "core/Log.h"
#include "framework/PanelManager.h"
#include "resources/Prefab.h"

using platform::GameObject;
using platform::Transform;

void WindowSwitch::Awake() {
    instance = this;
    preStack.clear();
}

void WindowSwitch::OnDestroy() {
    // A newer component's Awake may already have replaced the pointer, so only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

GameObject* WindowSwitch::FindOrCreate(const std::string& name, const std::string& path,
                                       Transform* parent, bool& created) {
    created = false;
    if (!parent) {
        PanelManager* pm = PanelManager::instance();
        parent = pm ? pm->UITransform() : nullptr;
    }
    if (!parent) {
        platform::Log::Error("no interface to open the panel " + name + " in");
        return nullptr;
    }
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->GetChild(i)->gameObject();
        // An object whose destruction was requested can still be listed among the children; it is
        // passed over so that a dying panel is not reopened.
        if (child->name() == name && !child->IsDestroyRequested()) {
            child->SetAsLastSibling();
            return child;
        }
    }
    GameObject* obj = platform::Instantiate(path, parent->gameObject());
    if (!obj) return nullptr;
    obj->set_name(name);
    obj->transform()->set_name(name);
    obj->SetAsLastSibling();
    created = true;
    return obj;
}

// A panel with a view is shown and hidden through its own OnEnter and OnExit; only one without a
// view is switched directly.
void WindowSwitch::ShowPanel(BaseView* t, bool isShow, GameObject* obj) {
    if (!t) {
        if (obj) obj->SetActive(isShow);
        return;
    }
    if (isShow)
        t->OnEnter();
    else
        t->OnExit();
}

void WindowSwitch::OpenWindow(GameObject* obj, OpenPanelType openType, bool isDestory,
                              BaseView* t) {
    const std::string& name = obj->name();
    // Reopening the panel on top must not stack its own name, or closing it would bring it back.
    bool differs = curPanel && curPanel->name != name;
    switch (openType) {
        case OpenPanelType::Open_Mul:
        case OpenPanelType::Open_Single:
            if (differs) {
                prePanel = curPanel;
                preStack.push_back(curPanel->name);
                ShowPanel(curPanel->t.get(), false, curPanel->obj.get());
            }
            // With BuildFuncPanel and B stacked and C on top, opening D pushes C, then drops C and
            // B, so closing D returns to BuildFuncPanel.
            if (openType == OpenPanelType::Open_Single) ClearStack(true);
            break;
        case OpenPanelType::Open_NotDisable:
            if (differs) {
                prePanel = curPanel;
                preStack.push_back(curPanel->name);
            }
            break;
        case OpenPanelType::Open_Single_WithFunction:
            break;
    }
    ShowPanel(t, true, obj);
    PanelInfo info{name, obj, openType, isDestory, t};
    curPanel = info;
    // The record from the first opening stays; later options reach curPanel only, and a return to
    // the panel uses the record.
    if (!mPanelDic.count(name)) mPanelDic[name] = info;
}

void WindowSwitch::PreOpenWindow(GameObject* obj, OpenPanelType openType, bool isDestory,
                                 BaseView* t) {
    OpenWindow(obj, openType, isDestory, t);
    CloseCurrentWindow();
}

void WindowSwitch::CloseCurrentWindow() {
    if (!curPanel) return;
    ShowPanel(curPanel->t.get(), false, curPanel->obj.get());
    if (curPanel->isDestory) {
        mPanelDic.erase(curPanel->name);
        if (GameObject* o = curPanel->obj.get()) platform::Destroy(o);
        curPanel.reset();
    }
    // With A and B stacked, B is popped and shown, and prePanel becomes A, which stays on the
    // stack.
    std::string name = PopStack();
    prePanel = GetPreObj();
    auto it = name.empty() ? mPanelDic.end() : mPanelDic.find(name);
    if (it == mPanelDic.end()) {
        curPanel.reset();
        return;
    }
    curPanel = it->second;
    ShowPanel(curPanel->t.get(), true, curPanel->obj.get());
    if (GameObject* o = curPanel->obj.get())
        if (auto* view = o->GetComponent<BaseView>()) view->OnReInit();
}

void WindowSwitch::DismissCurrentWindow() {
    if (!curPanel) return;
    if (BaseView* view = curPanel->t.get())
        view->OnDismiss();
    else
        CloseCurrentWindow();
}

void WindowSwitch::SettleOpenWindowsForQuit() {
    std::vector<BaseView*> open;
    auto add = [&open](BaseView* view) {
        if (view && std::find(open.begin(), open.end(), view) == open.end()) open.push_back(view);
    };
    if (curPanel) add(curPanel->t.get());
    for (auto it = preStack.rbegin(); it != preStack.rend(); ++it) {
        auto found = mPanelDic.find(*it);
        if (found != mPanelDic.end()) add(found->second.t.get());
    }
    // A settling panel may close itself or open another: the list was taken beforehand.
    std::vector<platform::Ref<BaseView>> views;
    for (BaseView* view : open)
        views.emplace_back(view);
    // Each reference is read again just before use, since an earlier panel's step may have removed
    // a later one.
    for (auto& view : views)
        if (BaseView* v = view.get()) v->OnQuitWhileOpen();
}

void WindowSwitch::CloseAllWindow() {
    // Emptying the stack first leaves the close nothing to return to, so curPanel ends empty.
    prePanel.reset();
    preStack.clear();
    CloseCurrentWindow();
}

void WindowSwitch::CloseSomePanel(int count) {
    // Stops early once no panel is left; a count of zero or less closes nothing.
    while (count > 0 && curPanel) {
        CloseCurrentWindow();
        --count;
    }
}

void WindowSwitch::ClearStack(bool saveBuilding) {
    if (!saveBuilding) {
        prePanel.reset();
        preStack.clear();
        return;
    }
    while (!preStack.empty()) {
        const std::string& top = preStack.back();
        if (top.empty()) {
            prePanel.reset();
            preStack.clear();
            return;
        }
        if (top == "BuildFuncPanel") {
            auto it = mPanelDic.find(top);
            if (it != mPanelDic.end())
                prePanel = it->second;
            else
                prePanel.reset();
            return;
        }
        preStack.pop_back();
    }
}

std::string WindowSwitch::PopStack() {
    if (preStack.empty()) return "";
    std::string top = preStack.back();
    preStack.pop_back();
    return top;
}

std::string WindowSwitch::PeekStack() const {
    return preStack.empty() ? "" : preStack.back();
}

std::optional<WindowSwitch::PanelInfo> WindowSwitch::GetPreObj() const {
    std::string top = PeekStack();
    auto it = mPanelDic.find(top);
    // An empty stack peeks as an empty name, which counts as no panel.
    if (top.empty() || it == mPanelDic.end()) return std::nullopt;
    return it->second;
}
