// Opening the game's web pages (the privacy policy, the terms of service, the store page, the
// social page) in the desktop's browser, with a small notice over everything that shows the
// address meanwhile. The addresses are the game's own, in "Configs/WebAddresses"; nothing from
// outside the game is ever opened. Where no browser opens (a headless or scripted run, no
// desktop session, no opener installed), the notice stays with the address and puts it on the
// clipboard, so the player can open it by hand; it is closed by its button. Opened, it goes by
// itself after a moment.
//
// The notice is not a panel: it does not change which panel is on top, so a panel that opens
// a page and then closes itself closes as it would without it.
//
// Template "Prefabs/UI/UIWebAddress": "Panel" with "Title", "Address", "Copied" and
// "Button_Close" (caption "Text").
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Component.h"

namespace platform {
class BrowserLaunch;
class GameObject;
class Text;
}  // namespace platform

class WebAddressNotice : public platform::Component {
  public:
    // Opens the page named `page` ("PrivacyPolicy", "TermsOfService", "StorePage",
    // "SocialPage"); false when the game has no usable address for it (logged).
    static bool OpenPage(const std::string& page);
    // The address of `page` in the game's data, if it is one that may be opened.
    static std::optional<std::string> AddressOf(const std::string& page);
    // The notice now on the canvas, if any.
    static WebAddressNotice* Current();

    WebAddressNotice();
    ~WebAddressNotice() override;

    // What the notice says, and whether the browser failed.
    const std::string& address() const { return address_; }
    bool failed() const { return failed_; }
    void Close();

    void Awake() override;
    void Update() override;

  private:
    void Show(std::string address, std::unique_ptr<platform::BrowserLaunch> launch);
    void ShowFailed();

    platform::Text* title_ = nullptr;
    platform::Text* addressText_ = nullptr;
    platform::Text* copied_ = nullptr;
    platform::Text* closeText_ = nullptr;
    std::string address_;
    std::unique_ptr<platform::BrowserLaunch> launch_;
    bool failed_ = false;
    float shownFor_ = 0;
    float openedFor_ = -1;
};
