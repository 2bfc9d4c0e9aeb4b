#include "screens/SaveNotice.h"

#include <vector>

#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "store/Prefs.h"
#include "ui/Canvas.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using platform::GameObject;
using platform::RectTransform;
using platform::SetAsideRecord;

namespace {

// Half a second at 60 frames a second.
constexpr int kRefreshFrames = 30;

// Below the top bar, between the achievements button on the left and the buff views on the
// right; three or four lines of text.
constexpr platform::Vec2 kSize{740, 220};
constexpr float kGapBelowTopBar = 10;
constexpr float kPadding = 14;

constexpr platform::Color kEdge(0.96f, 0.72f, 0.20f, 1);
constexpr platform::Color kBack(0.13f, 0.10f, 0.09f, 0.94f);
constexpr platform::Color kInk(1.0f, 0.84f, 0.45f, 1);

// A path or key as the banner writes it: it may wrap after each "/", "-" or "." (a zero-width
// space), and it reads left to right inside an Arabic sentence too (left-to-right marks on
// both sides keep a leading "/" at its start).
std::string Shown(const std::string& name) {
    constexpr const char* kLeftToRight = "\u200E";
    constexpr const char* kMayWrap = "\u200B";
    std::string shown = kLeftToRight;
    for (std::size_t i = 0; i < name.size(); ++i) {
        shown += name[i];
        const bool separator = name[i] == '/' || name[i] == '-' || name[i] == '.';
        if (separator && i + 1 < name.size()) shown += kMayWrap;
    }
    return shown + kLeftToRight;
}

std::string Filled(const char* textKey, const std::string& value) {
    std::string text = GameDataUtils::GetUnitLanguageStr(textKey);
    if (auto at = text.find('$'); at != std::string::npos) text.replace(at, 1, Shown(value));
    return text;
}

RectTransform* RectOf(GameObject* go) {
    return dynamic_cast<RectTransform*>(go->transform());
}

GameObject* Stretched(const char* name, GameObject* parent, float inset) {
    GameObject* go = GameObject::Create(name, parent, true);
    RectTransform* rt = RectOf(go);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_offsetMin({inset, inset});
    rt->set_offsetMax({-inset, -inset});
    return go;
}

}  // namespace

SaveNotice* SaveNotice::Create(platform::Transform* topBar) {
    auto* bar = dynamic_cast<RectTransform*>(topBar);
    GameObject* screen = bar ? bar->gameObject()->parent() : nullptr;
    RectTransform* screenRect = screen ? RectOf(screen) : nullptr;
    if (!screenRect) return nullptr;
    // The screen's last child, over its own buttons and under the panels opened over it;
    // placed just below the top bar, wherever a notch put it.
    if (auto* canvas = screen->GetComponentInParent<platform::Canvas>()) canvas->UpdatePlacement();
    const platform::Vec3 barBottom = screenRect->InverseTransformPoint(bar->GetWorldCorners()[0]);
    const float below = barBottom.y - screenRect->rect().yMax();
    GameObject* root = GameObject::Create(kName, screen, true);
    RectTransform* rt = RectOf(root);
    rt->set_anchorMin({0.5f, 1});
    rt->set_anchorMax({0.5f, 1});
    rt->set_pivot({0.5f, 1});
    rt->set_anchoredPosition({0, below - kGapBelowTopBar});
    rt->set_sizeDelta(kSize);
    auto* notice = root->AddComponent<SaveNotice>();

    // The component stays on the root, which is never hidden, so that it keeps looking.
    GameObject* banner = Stretched("Banner", root, 0);
    auto* edge = banner->AddComponent<platform::Image>();
    edge->color = kEdge;
    GameObject* backObject = Stretched("Back", banner, 4);
    auto* back = backObject->AddComponent<platform::Image>();
    back->color = kBack;
    back->raycastTarget = false;
    auto* label = Stretched("Text", backObject, kPadding)->AddComponent<platform::Text>();
    label->fontSize = 32;
    label->color = kInk;
    label->raycastTarget = false;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 18;
    label->resizeTextMaxSize = 32;
    platform::Ref<SaveNotice> self(notice);
    banner->AddComponent<platform::EventTrigger>()->Add(platform::EventTriggerType::PointerClick,
                                                        [self](platform::BaseEventData&) {
                                                            if (SaveNotice* s = self.get())
                                                                s->Dismiss();
                                                        });

    notice->banner_ = banner;
    notice->back_ = edge;
    notice->label_ = label;
    notice->Refresh();
    return notice;
}

void SaveNotice::Update() {
    if (--framesToRefresh_ <= 0) Refresh();
}

void SaveNotice::Refresh() {
    framesToRefresh_ = kRefreshFrames;
    const platform::StoreHealth health = platform::Prefs::Health();
    recordsShown_ = health.setAside.size();
    // The tutorial's mask takes every click but the one it asks for.
    const bool clickable = !GameDataUtils::IsinGuidance;
    std::string text = Compose(health, dismissed_, clickable);
    GameObject* banner = banner_.get();
    if (!banner) return;
    if (text != text_)
        if (platform::Text* label = label_.get()) label->set_text(text);
    text_ = std::move(text);
    // Only damage can be clicked away; a banner about saving lets taps through to the line.
    if (platform::Image* back = back_.get())
        back->raycastTarget = clickable && recordsShown_ > dismissed_;
    banner->SetActive(!text_.empty());
}

void SaveNotice::Dismiss() {
    if (recordsShown_ <= dismissed_) return;
    dismissed_ = recordsShown_;
    Refresh();
}

bool SaveNotice::shown() const {
    const GameObject* banner = banner_.get();
    return banner && banner->activeSelf();
}

std::string SaveNotice::Compose(const platform::StoreHealth& health, std::size_t dismissed,
                                bool clickable) {
    std::vector<std::string> lines;
    // A folder that cannot be written is the usual cause; a locked file or a full disk the
    // others.
    if (!health.memoryOnly && !health.saving)
        lines.push_back(Filled(health.readOnly ? "SaveNotice_Unsaved" : "SaveNotice_Failing",
                               health.file.parent_path().string()));
    std::string keys;
    for (std::size_t i = dismissed; i < health.setAside.size(); ++i) {
        const SetAsideRecord& record = health.setAside[i];
        switch (record.what) {
            case SetAsideRecord::What::DamagedFile:
                lines.push_back(Filled("SaveNotice_DamagedFile", record.keptAs));
                break;
            case SetAsideRecord::What::UnreadCopy:
                lines.push_back(Filled("SaveNotice_UnreadCopy", record.keptAs));
                break;
            case SetAsideRecord::What::Key:
                keys += (keys.empty() ? "" : ", ") + record.keptAs;
                break;
        }
    }
    if (!keys.empty()) lines.push_back(Filled("SaveNotice_DamagedKeys", keys));
    if (clickable && health.setAside.size() > dismissed)
        lines.push_back(GameDataUtils::GetUnitLanguageStr("SaveNotice_Close"));
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}
