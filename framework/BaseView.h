// The base of every panel component: shown and hidden through the panel manager.
#pragma once

#include "core/Component.h"

enum class OpenPanelType {
    Open_Mul = 0,
    Open_Single = 1,
    Open_Single_WithFunction = 2,
    Open_NotDisable = 3
};
enum class DialogPanelType { Consume = 0, Normal = 1 };
enum class ViewItemType { All = 0, ImageAndPic = 1, PicAndnNum = 2 };

class BaseView : public platform::Component {
  public:
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnPause() {}
    virtual void OnResume() {}
    // Each time the panel is opened or becomes the current one again.
    virtual void OnReInit() {}
    // The player leaves the panel without choosing (Escape). A panel that offers something
    // settles it its own way before it goes; the default closes the panel when it is on top.
    virtual void OnDismiss();
    // The game quits while the panel is open: settle what it offers, so that the quit's save
    // keeps it. Nothing needs closing, no frame follows.
    virtual void OnQuitWhileOpen() {}
    // The panel is the one on top.
    bool IsCurrentPanel() const;
    void DestroySelf();
};

// An empty component of the framework.
class UIHelp : public platform::Component {};
