/*
 * Finds the template's parts in Awake, hooks up the stars in Start and goes back to the first page
 * in OnShow, so one panel can be shown again. A released star goes to showStars, which brings up
 * the five-star page or the lower one; their buttons lead to the store, to the writing page or
 * out. The ways out end in RestSetOnly, which closes the panel and lowers the shared showing flag
 * a little later. The outcome is left in GameDataUtils as a "has rated" flag and a count of
 * refusals. Openings from the settings stay out of that count and send no Design events.
 */
#include "screens/UIGuidedScore.h"

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "screens/PanelKit.h"
#include "screens/WebAddressNotice.h"
#include "ui/Button.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace panel_kit;

namespace {

constexpr const char* kPanel = "rating panel";

// A null object, or one whose transform is not a RectTransform, stays as it is, so callers need
// not test what Awake found.
void SetAnchored(platform::GameObject* go, platform::Vec2 at) {
    if (auto* rt = go ? dynamic_cast<platform::RectTransform*>(go->transform()) : nullptr)
        rt->set_anchoredPosition(at);
}

}  // namespace

void UIGuidedScore::Awake() {
    platform::GameObject* root = gameObject();
    // Takes two components from one path: the Animation goes out through the reference parameter,
    // the Button is the return value.
    auto button = [root](const std::string& path, platform::Animation*& anim) {
        anim = Child<platform::Animation>(root, path, kPanel);
        return Child<platform::Button>(root, path, kPanel);
    };
    _btnClose = button("BG/Button_Close", _btnCloseAnim);
    _btn4lessNext = button("Panel_Scores/Star4lest/Button_nexttime", _btn4lessNextAnim);
    _btn4lessSuggest = button("Panel_Scores/Star4lest/Button_Suggest", _btn4lessSuggestAnim);
    _btn4moreNext = button("Panel_Scores/Star4More/Button_nexttime", _btn4moreNextAnim);
    _btn4moreGoogle = button("Panel_Scores/Star4More/Button_Suggest", _btn4moreGoogleAnim);
    _btnSend = button("Panel_Send/Button_Send", _btnSendAnim);
    // Touch area and filled star share the index that showStars receives. For k = 2 both are
    // looked up under "Panel_Scores/StarsList/stars (2)/".
    for (int k = 0; k < 5; ++k) {
        const std::string star = "Panel_Scores/StarsList/stars (" + std::to_string(k) + ")/";
        _trigglers[static_cast<std::size_t>(k)] =
            Child<platform::Image>(root, star + "starB", kPanel);
        starsImages[static_cast<std::size_t>(k)] =
            Child<platform::Image>(root, star + "starF", kPanel);
    }
    _star4less = ChildObject(root, "Panel_Scores/Star4lest", kPanel);
    _star4More = ChildObject(root, "Panel_Scores/Star4More", kPanel);
    _panelSend = ChildObject(root, "Panel_Send", kPanel);
    shouzhi = ChildObject(root, "shouzhi", kPanel);
    sendtext = ChildObject(root, "Panel_Scores/Text", kPanel);
    stars_ = ChildObject(root, "Panel_Scores/StarsList", kPanel);
    _lebel = Child<platform::Text>(root, "Title", kPanel);
    _star4lessTex = Child<platform::Text>(root, "Panel_Scores/Star4lest/TextTips/Text", kPanel);
    _star4moreTex = Child<platform::Text>(root, "Panel_Scores/Star4More/TextTips/Text", kPanel);
    _star4lessTexNext =
        Child<platform::Text>(root, "Panel_Scores/Star4lest/Button_nexttime/com/Text", kPanel);
    _star4lessTexSuggest =
        Child<platform::Text>(root, "Panel_Scores/Star4lest/Button_Suggest/com/Text", kPanel);
    _star4MoreTexNext =
        Child<platform::Text>(root, "Panel_Scores/Star4More/Button_nexttime/com/Text", kPanel);
    rateText_ =
        Child<platform::Text>(root, "Panel_Scores/Star4More/Button_Suggest/com/Text", kPanel);
    _sendLebal = Child<platform::Text>(root, "Panel_Send/Text", kPanel);
    _sendBtntex = Child<platform::Text>(root, "Panel_Send/Button_Send/com/Text", kPanel);
    _sendSuggestTex =
        Child<platform::Text>(root, "Panel_Send/ImageBg/InputField/Placeholder", kPanel);
    // The same object as sendtext above: this pointer writes its words, the other one shows and
    // hides it.
    _scoresPlaneTex = Child<platform::Text>(root, "Panel_Scores/Text", kPanel);
    input_ = Child<platform::InputField>(root, "Panel_Send/ImageBg/InputField", kPanel);

    // The listeners hold a Ref and ask it for the panel at each click; when it gives null, the
    // click does nothing.
    platform::Ref<UIGuidedScore> self(this);
    auto on = [self](void (UIGuidedScore::*fn)()) {
        return [self, fn] {
            if (UIGuidedScore* me = self.get()) (me->*fn)();
        };
    };
    if (_btnClose) _btnClose->onClick.AddListener(on(&UIGuidedScore::closePlane));
    if (_btn4moreGoogle) _btn4moreGoogle->onClick.AddListener(on(&UIGuidedScore::moreGoogle));
    if (_btn4lessSuggest) _btn4lessSuggest->onClick.AddListener(on(&UIGuidedScore::lessSuggest));
    if (_btn4moreNext) _btn4moreNext->onClick.AddListener(on(&UIGuidedScore::closeNextPlane));
    if (_btn4lessNext) _btn4lessNext->onClick.AddListener(on(&UIGuidedScore::closeNextPlane));
    if (_btnSend) _btnSend->onClick.AddListener(on(&UIGuidedScore::OnSend));
}

void UIGuidedScore::Start() {
    platform::Ref<UIGuidedScore> self(this);
    for (int k = 0; k < 5; ++k) {
        platform::Image* area = _trigglers[static_cast<std::size_t>(k)];
        if (!area) continue;
        // A trigger already on the touch area is used again; one is added only where the template
        // has none.
        auto* trigger = area->GetComponent<platform::EventTrigger>();
        if (!trigger) trigger = area->gameObject()->AddComponent<platform::EventTrigger>();
        // The star counts when the finger lifts, not when it goes down. k is captured by value, so
        // each area reports its own number.
        trigger->Add(platform::EventTriggerType::PointerUp, [self, k](platform::BaseEventData&) {
            if (UIGuidedScore* me = self.get()) me->showStars(k);
        });
    }
    // A change of language while the panel exists rewrites its captions at once; otherwise they
    // would stay in the old language until the next OnShow.
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        "UIMainLanguageSetting", CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                                     this, [](UIGuidedScore& me) { me.Texts(); }));
}

// The one place where the captions are written, used by OnShow and by the language event. A new
// caption belongs here, or it will miss a change of language.
void UIGuidedScore::Texts() {
    SetText(_lebel, Word("EVALUATE"));
    SetText(_star4lessTex, Word("UIGuidedScore_1"));
    SetText(_star4moreTex, Word("UIGuidedScore_1"));
    SetText(_star4lessTexNext, Word("NEXT TIME"));
    SetText(_star4MoreTexNext, Word("NEXT TIME"));
    SetText(_star4lessTexSuggest, Word("SUGGESTION"));
    SetText(rateText_, Word("EVALUATE"));
    SetText(_sendLebal, Word("UIGuidedScore_0"));
    SetText(_scoresPlaneTex, Word("UIGuidedScore_0"));
    SetText(_sendBtntex, Word("Send"));
    SetText(_sendSuggestTex, Word("UIGuidedScore_2"));
}

// Undoes what showStars and lessSuggest did in an earlier showing: stars empty, both result pages
// and the writing page hidden, the star row, its text and the hand back in place.
void UIGuidedScore::OnShow(bool isOnSetting) {
    Texts();
    _isOnSetting = isOnSetting;
    if (!isOnSetting) Design("Judge_Appear");
    // Stays true until the delayed step in RestSetOnly, so a new way of closing must go through
    // that method or the flag remains set.
    GameDataUtils::isShowGuidedScore = true;
    for (platform::Image* star : starsImages)
        SetActive(star, false);
    // An earlier five-star rating switched the touch areas off; without this the stars would not
    // answer in the next showing.
    for (platform::Image* area : _trigglers)
        if (area) area->raycastTarget = true;
    SetActive(_star4less, false);
    SetActive(_star4More, false);
    SetActive(_panelSend, false);
    SetActive(stars_, true);
    SetActive(sendtext, true);
    SetAnchored(shouzhi, kHandAtStars);
    SetActive(shouzhi, true);
    // What was typed last time is gone.
    if (input_) input_->set_text("");
}

// Each star is set on or off, not only on, so a lower choice empties the stars above it. Index 3
// fills four stars; pressing index 1 afterwards leaves stars 0 and 1 filled and clears 2 and 3.
void UIGuidedScore::showStars(int index) {
    for (int i = 0; i < 5; ++i)
        SetActive(starsImages[static_cast<std::size_t>(i)], i <= index);
    SetActive(sendtext, false);
    SetAnchored(shouzhi, kHandAtButton);
    const bool five = index == 4;
    // Five stars are final; with fewer the player may still change their mind.
    if (five)
        for (platform::Image* area : _trigglers)
            if (area) area->raycastTarget = false;
    // One of the two pages is up at a time, so going from four stars to five swaps them.
    SetActive(_star4More, five);
    SetActive(_star4less, !five);
}

// Counts as rated as soon as the store page is asked for, from the settings too; only the Design
// event depends on how the panel was opened.
void UIGuidedScore::moreGoogle() {
    ButtonSound();
    Play(_btn4moreGoogleAnim);
    WebAddressNotice::OpenPage("StorePage");
    GameDataUtils::isHasGuidedScore = true;
    if (!_isOnSetting) Design("Judge_Click", {"2"});
    RestSetOnly();
}

// Turns to the writing page inside the same panel. Nothing is recorded yet: closing from here
// still counts as a refusal, and only OnSend marks the rating as done.
void UIGuidedScore::lessSuggest() {
    ButtonSound();
    Play(_btn4lessSuggestAnim);
    SetActive(_star4less, false);
    SetActive(_star4More, false);
    SetActive(stars_, false);
    SetActive(_panelSend, true);
    SetActive(shouzhi, false);
}

// Marks the rating as done whatever was typed, an empty field included.
void UIGuidedScore::OnSend() {
    ButtonSound();
    Play(_btnSendAnim);
    GameDataUtils::isHasGuidedScore = true;
    // Nothing is sent: the words stay here, and go with the panel.
    if (input_) input_->set_text("");
    RestSetOnly();
}

// Adds one refusal and leaves isHasGuidedScore alone, so the prompt may return. The event's value
// tells the ways out apart: "0" for the close button, "1" for next time, "2" for the store.
void UIGuidedScore::closeNextPlane() {
    ButtonSound();
    Play(_btnCloseAnim);
    if (!_isOnSetting) {
        GameDataUtils::isGuidedScoreClose += 1;
        Design("Judge_Click", {"1"});
    }
    RestSetOnly();
}

void UIGuidedScore::closePlane() {
    ButtonSound();
    Play(_btnCloseAnim);
    if (!_isOnSetting) {
        GameDataUtils::isGuidedScoreClose += 1;
        Design("Judge_Click", {"0"});
    }
    RestSetOnly();
}

// The panel is closed only while it is the current one, since CloseCurrentPanel acts on whichever
// panel is current. The flag is lowered in either case.
void UIGuidedScore::RestSetOnly() {
    if (IsCurrentPanel()) CloseCurrentPanel();
    // The flag outlasts the panel a moment: the offline income waits until it is down.
    if (auto* s = Scheduler())
        s->Schedule(
            this, [](UIGuidedScore&) { GameDataUtils::isShowGuidedScore = false; },
            kShowingFlagSeconds, "");
    else
        GameDataUtils::isShowGuidedScore = false;
}

// While another panel is the current one, Escape neither closes this one nor counts as a refusal.
void UIGuidedScore::OnDismiss() {
    if (IsCurrentPanel()) closePlane();
}
