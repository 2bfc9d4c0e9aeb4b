/*
 * Builds and updates a full-screen overlay that plays the part of a rewarded video. The
 * constructor creates the whole tree under one root with its own canvas and keeps references to
 * the parts that change later. ShowPlaying and ShowRewarded rewrite those parts, and both move the
 * bar through SetProgress. The overlay has no clock: its owner passes in the remaining time and
 * hears of a press on Close through onClose. Each reference is fetched and tested for null before
 * use, so an update after the objects are gone does nothing.
 */
#include "host/VideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace platform {

namespace {

// Not quite opaque: a trace of the game shows through.
constexpr Color kBackdrop(0.035f, 0.043f, 0.067f, 0.96f);
constexpr Color kPanel(0.11f, 0.13f, 0.19f, 1);
constexpr Color kBarBack(0.19f, 0.22f, 0.29f, 1);
constexpr Color kBarFill(0.97f, 0.72f, 0.22f, 1);
constexpr Color kRewardFill(0.36f, 0.82f, 0.47f, 1);
constexpr Color kButton(0.23f, 0.26f, 0.33f, 1);
constexpr Color kText(0.96f, 0.96f, 0.98f, 1);
constexpr Color kDimText(0.66f, 0.70f, 0.78f, 1);

// Null when the object's transform is not a RectTransform.
RectTransform* RectOf(GameObject* go) {
    return dynamic_cast<RectTransform*>(go->transform());
}

// A child placed by its anchor point in the parent, its pivot and its size.
GameObject* Place(const char* name, GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                  Vec2 size) {
    GameObject* go = GameObject::Create(name, parent, true);
    RectTransform* rt = RectOf(go);
    rt->set_anchorMin(anchor);
    rt->set_anchorMax(anchor);
    rt->set_pivot(pivot);
    rt->set_anchoredPosition(position);
    rt->set_sizeDelta(size);
    return go;
}

// Anchors on opposite corners with no extra size make the child cover its parent, whatever size
// that has.
GameObject* Fill(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent, true);
    RectTransform* rt = RectOf(go);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_sizeDelta({0, 0});
    return go;
}

Image* AddImage(GameObject* go, Color color, bool catchesPointer) {
    auto* img = go->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = catchesPointer;
    return img;
}

Text* AddText(GameObject* go, std::string text, int size, Color color, bool bold = true) {
    auto* t = go->AddComponent<Text>();
    t->set_text(std::move(text));
    t->fontSize = size;
    t->color = color;
    t->bold = bold;
    // Text never catches the pointer, so a press on the "Close" label goes to the button beneath
    // it.
    t->raycastTarget = false;
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    return t;
}

}  // namespace

VideoOverlay::VideoOverlay(int sortingOrder, std::function<void()> onClose) {
    // Has to come before the first object is created, since Place and Fill work on RectTransforms.
    RectTransform::InstallFactory();
    GameObject* root = GameObject::Create(kRootName, nullptr, true);
    root_ = root;
    // Survives a scene change in the middle of a video, as the phone's video would.
    DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->set_sortingOrder(sortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    // The positions and sizes below are in units of this 1080 by 1920 layout.
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = ScreenMatchMode::Expand;

    // The backdrop takes every press, so nothing of the game underneath can be touched.
    AddImage(Fill("Backdrop", root), kBackdrop, true);

    // Anchor and pivot are both the top left corner, so the badge spans 40 to 136 from the left
    // and 63 to 117 down from the top.
    GameObject* badge = Place("Badge", root, {0, 1}, {0, 1}, {40, -63}, {96, 54});
    AddImage(badge, kButton, false);
    AddText(Fill("Label", badge), "AD", 32, kDimText);
    title_ = AddText(Place("Title", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 470}, {1000, 110}),
                     "Rewarded video", 72, kText);

    GameObject* screen = Place("Screen", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 620});
    AddImage(screen, kPanel, false);
    countdown_ =
        AddText(Place("Countdown", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {600, 320}), "",
                260, kText);
    unit_ = AddText(Place("Unit", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -190}, {600, 70}),
                    "seconds left", 40, kDimText, false);

    GameObject* bar = Place("Progress", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -330}, {900, 30});
    AddImage(bar, kBarBack, false);
    // The fill is a plain rectangle whose right edge follows the progress.
    fill_ = AddImage(Fill("Fill", bar), kBarFill, false);
    // Hides the fill until the first ShowPlaying.
    SetProgress(0);

    caption_ = AddText(Place("Caption", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -420}, {1000, 70}),
                       "Watch to the end to earn your reward", 42, kDimText, false);

    GameObject* close = Place(kClosePath, root, {1, 1}, {1, 1}, {-40, -40}, {220, 100});
    close_ = close;
    AddImage(close, kButton, true);
    AddText(Fill("Label", close), "Close", 44, kText);
    auto* trigger = close->AddComponent<EventTrigger>();
    // The callback is moved into the trigger's handler, so the parameter is empty from here on. An
    // overlay made without a callback ignores the press.
    trigger->Add(EventTriggerType::PointerClick, [onClose = std::move(onClose)](BaseEventData&) {
        if (onClose) onClose();
    });
}

VideoOverlay::~VideoOverlay() {
    // The root may have been destroyed already, in which case nothing is left to do.
    if (GameObject* root = root_.get()) Destroy(root);
}

void VideoOverlay::ShowPlaying(double remaining, double length) {
    // Rounds up, so 4.2 shows 5 and 0.3 still shows 1; 0 appears only once no time is left. A
    // negative rest counts as 0.
    const auto seconds = static_cast<long long>(std::ceil(std::max(0.0, remaining)));
    if (Text* t = countdown_.get()) t->set_text(std::to_string(seconds));
    if (Text* t = unit_.get()) t->set_text(seconds == 1 ? "second left" : "seconds left");
    // With 1.5 of 5 seconds remaining the bar stands at 0.7. The clamp keeps it at 0 when more
    // remains than the length, and a length of 0 counts as complete instead of being divided by.
    SetProgress(length > 0 ? static_cast<float>(std::clamp(1 - remaining / length, 0.0, 1.0))
                           : 1.0f);
}

void VideoOverlay::SetProgress(float fraction) {
    Image* f = fill_.get();
    if (!f) return;
    auto* rt = RectOf(f->gameObject());
    // The left anchor stays at 0 and the size delta at 0, so a fraction of 0.25 covers exactly the
    // left quarter of the bar.
    rt->set_anchorMax({fraction, 1});
    f->color.a = fraction > 0 ? 1.0f : 0.0f;
}

// One-way: ShowPlaying does not bring back the title, the caption or the colours changed here, so
// another video needs a new overlay.
void VideoOverlay::ShowRewarded() {
    if (Text* t = title_.get()) t->set_text("Reward earned");
    if (Text* t = countdown_.get()) {
        t->set_text("\u2713");
        t->color = kRewardFill;
    }
    if (Text* t = unit_.get()) t->set_text("video complete");
    if (Text* t = caption_.get()) t->set_text("Thanks for watching");
    if (Image* f = fill_.get()) f->color = kRewardFill;
    SetProgress(1);
}

std::optional<Vec2> VideoOverlay::CloseButtonScreenCenter() const {
    GameObject* close = close_.get();
    GameObject* root = root_.get();
    // Without a visible button there is no point to press.
    if (!close || !root || !close->activeInHierarchy()) return std::nullopt;
    auto* canvas = root->GetComponent<Canvas>();
    auto* rt = RectOf(close);
    if (!canvas || !rt) return std::nullopt;
    // Placement is refreshed first, so the corners and the pixel mapping below belong to the same,
    // current layout.
    canvas->UpdatePlacement();
    auto corners = rt->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (800, 1700) and
    // (1000, 1800) give (900, 1750).
    Vec2 world{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    return canvas->WorldToPixels().Apply(world);
}

}  // namespace platform
