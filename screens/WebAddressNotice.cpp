/*
 * Opens a named web page in the browser and shows a notice with its address meanwhile. OpenPage
 * looks the address up in a JSON table, starts the browser and hands the launch to a single notice
 * that is reused from then on. Update polls that launch: an opened page closes the notice shortly
 * after, while a failed one leaves it up with the address copied, until the player closes it. Show
 * resets all of this state, so it must run for each new address.
 */
#include "screens/WebAddressNotice.h"

#include <nlohmann/json.hpp>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "framework/PanelManager.h"
#include "host/OpenUrl.h"
#include "resources/Prefab.h"
#include "resources/Resources.h"
#include "screens/PanelKit.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace panel_kit;

namespace {

constexpr const char* kTable = "Configs/WebAddresses";
constexpr const char* kName = "UIWebAddress";
constexpr const char* kPanel = "web-address notice";
// Opened, the notice stays this long; an opener that has not answered by the deadline is
// taken to have opened the page (a browser started in the foreground keeps it waiting).
constexpr float kOpenedSeconds = 1.5f;
constexpr float kAnswerDeadlineSeconds = 6.0f;

// Reads left to right inside a right-to-left sentence, and may wrap after each "/".
std::string Shown(const std::string& address) {
    // The marks and break points are invisible and serve the display only; address_ keeps the
    // plain text, which is what goes to the clipboard.
    std::string shown = "\u200E";
    for (char c : address) {
        shown += c;
        if (c == '/' || c == '?' || c == '&') shown += "\u200B";
    }
    return shown + "\u200E";
}

}  // namespace

// Defined here, where BrowserLaunch is a complete type, as destroying an owned launch requires.
WebAddressNotice::WebAddressNotice() = default;
WebAddressNotice::~WebAddressNotice() = default;

// Gives an address only if the table loads, has the page as a string and WebAddressRefusal raises
// no objection. Each other case is logged with its reason and gives nullopt.
std::optional<std::string> WebAddressNotice::AddressOf(const std::string& page) {
    std::shared_ptr<const nlohmann::json> table = platform::Resources::LoadJson(kTable);
    if (!table || !table->is_object()) {
        platform::Log::Error(std::string(kTable) + ".json is missing or not a JSON object");
        return std::nullopt;
    }
    auto it = table->find(page);
    if (it == table->end() || !it->is_string()) {
        platform::Log::Error(std::string(kTable) + ".json has no address \"" + page + "\"");
        return std::nullopt;
    }
    const std::string address = it->get<std::string>();
    if (auto why = platform::WebAddressRefusal(address)) {
        platform::Log::Error(std::string(kTable) + ".json \"" + page + "\" is not opened: " + *why);
        return std::nullopt;
    }
    return address;
}

WebAddressNotice* WebAddressNotice::Current() {
    PanelManager* pm = PanelManager::mInstance;
    platform::Transform* ui = pm ? pm->UITransform() : nullptr;
    platform::Transform* t = ui ? ui->Find(kName) : nullptr;
    return t ? t->gameObject()->GetComponent<WebAddressNotice>() : nullptr;
}

// False means that no usable address was found. True means that opening was attempted, even if the
// browser then fails or the notice cannot be shown.
bool WebAddressNotice::OpenPage(const std::string& page) {
    std::optional<std::string> address = AddressOf(page);
    if (!address) return false;
    // The browser is started before the notice is looked for, so a missing notice does not keep
    // the page from opening.
    std::unique_ptr<platform::BrowserLaunch> launch = platform::Browser::Open(*address);
    WebAddressNotice* notice = Current();
    if (!notice) {
        PanelManager* pm = PanelManager::instance();
        platform::Transform* ui = pm ? pm->UITransform() : nullptr;
        platform::GameObject* go =
            ui ? platform::Instantiate("Prefabs/UI/UIWebAddress", ui->gameObject()) : nullptr;
        // Current searches by this name, so without it each call would create another notice.
        if (go) go->set_name(kName);
        notice = go ? go->GetComponent<WebAddressNotice>() : nullptr;
    }
    if (!notice) {
        platform::Log::Error("the web-address notice cannot be shown; the address is " +
                             platform::LogValue(*address));
        return true;
    }
    notice->Show(*address, std::move(launch));
    return true;
}

void WebAddressNotice::Awake() {
    platform::GameObject* root = gameObject();
    title_ = Child<platform::Text>(root, "Panel/Title", kPanel);
    addressText_ = Child<platform::Text>(root, "Panel/Address", kPanel);
    copied_ = Child<platform::Text>(root, "Panel/Copied", kPanel);
    closeText_ = Child<platform::Text>(root, "Panel/Button_Close/Text", kPanel);
    platform::Ref<WebAddressNotice> self(this);
    if (auto* close = Child<platform::Button>(root, "Panel/Button_Close", kPanel))
        close->onClick.AddListener([self] {
            ButtonSound();
            if (WebAddressNotice* me = self.get()) me->Close();
        });
}

// The notice may still be showing an earlier page, so every field is set anew; taking the new
// launch also releases the old one.
void WebAddressNotice::Show(std::string address, std::unique_ptr<platform::BrowserLaunch> launch) {
    address_ = std::move(address);
    launch_ = std::move(launch);
    failed_ = false;
    shownFor_ = 0;
    // Negative means not opened yet; from 0 upwards it counts the seconds since the page opened.
    openedFor_ = -1;
    gameObject()->SetActive(true);
    // Over every panel, including one opened after it.
    gameObject()->SetAsLastSibling();
    SetText(title_, Word("WebAddress_Opening"));
    SetText(addressText_, Shown(address_));
    SetText(closeText_, Word("Close"));
    SetActive(copied_, false);
    // A launch that failed at once is shown as such straight away, without waiting for the first
    // Update.
    if (launch_ && launch_->state() == platform::BrowserLaunch::State::Failed) ShowFailed();
}

void WebAddressNotice::ShowFailed() {
    failed_ = true;
    SetText(title_, Word("WebAddress_Failed"));
    const bool copied = platform::Browser::CopyToClipboard(address_);
    SetText(copied_, Word("WebAddress_Copied"));
    // The line about copying appears only if the clipboard really took the address.
    SetActive(copied_, copied);
}

void WebAddressNotice::Update() {
    // Unscaled time keeps the notice running at its normal pace while the game's time is slowed or
    // stopped.
    const float dt = platform::Time::unscaledDeltaTime();
    shownFor_ += dt;
    if (openedFor_ >= 0) {
        openedFor_ += dt;
        if (openedFor_ >= kOpenedSeconds) Close();
        return;
    }
    // After a failure nothing is polled or timed, so the address stays readable until the player
    // closes it.
    if (failed_ || !launch_) return;
    switch (launch_->Poll()) {
        case platform::BrowserLaunch::State::Failed:
            ShowFailed();
            break;
        case platform::BrowserLaunch::State::Opened:
            openedFor_ = 0;
            break;
        case platform::BrowserLaunch::State::Starting:
            // Set straight to the full 1.5 seconds, so the next Update closes the notice instead
            // of showing it for another 1.5 after the 6 already waited.
            if (shownFor_ >= kAnswerDeadlineSeconds) openedFor_ = kOpenedSeconds;
            break;
    }
}

void WebAddressNotice::Close() {
    // Lets go of the launch but only hides the object, which Current finds again for the next
    // page.
    launch_.reset();
    gameObject()->SetActive(false);
}
