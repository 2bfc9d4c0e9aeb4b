/*
 * Works out an anchored rectangle's size and position from its parent's rectangle. The stored
 * values stay left to right, and mirroring is applied when they are read. Changes to anchors,
 * pivot or size go through RectChanged, which marks this rectangle and the rectangles below it for
 * layout; UpdateLayout then turns the anchors and anchored position into localPosition_. The
 * mirroring answers are cached for one LayoutDirection generation, so a change to anything they
 * depend on has to call Invalidate.
 */
#include "ui/RectTransform.h"

#include "core/GameObject.h"
#include "core/TransformFactory.h"
#include "resources/FieldReader.h"
#include "ui/LayoutDirection.h"

namespace platform {

void RectTransform::InstallFactory() {
    TransformFactory::SetRectFactory([] { return std::make_unique<RectTransform>(); });
}

// Without a parent rectangle the result is empty, so the size is sizeDelta alone and the anchors
// refer to (0, 0).
Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
    return Rect(0, 0, 0, 0);
}

Vec2 RectTransform::ParentSize() const {
    return ParentRect().size();
}

// Asking the parent brings its answer up to date first, so one rectangle that keeps left to right
// settles it for those below. A rectangle without a parent rectangle can read right to left but is
// not mirrored, having no parent edge to be placed from.
void RectTransform::UpdateDirection() const {
    const std::uint32_t generation = LayoutDirection::Generation();
    if (directionGeneration_ == generation) return;
    directionGeneration_ = generation;
    auto* p = dynamic_cast<const RectTransform*>(parent());
    readsRightToLeft_ = LayoutDirection::RightToLeft() && !keepLeftToRight_ &&
                        (p == nullptr || p->readsRightToLeft());
    mirrored_ = readsRightToLeft_ && p != nullptr;
}

bool RectTransform::mirrored() const {
    UpdateDirection();
    return mirrored_;
}

bool RectTransform::readsRightToLeft() const {
    UpdateDirection();
    return readsRightToLeft_;
}

void RectTransform::set_keepsLeftToRight(bool keep) {
    if (keep == keepLeftToRight_) return;
    keepLeftToRight_ = keep;
    // Descendants derive their answers from this flag, so their cached ones must lapse too.
    LayoutDirection::Invalidate();
    RectChanged();
}

Vec2 RectTransform::placedPivot() const {
    return mirrored() ? Vec2{1 - pivot_.x, pivot_.y} : pivot_;
}

Vec2 RectTransform::placedAnchoredPosition() const {
    return mirrored() ? Vec2{-anchoredPosition_.x, anchoredPosition_.y} : anchoredPosition_;
}

void RectTransform::set_placedAnchoredPosition(Vec2 v) {
    set_anchoredPosition(mirrored() ? Vec2{-v.x, v.y} : v);
}

void RectTransform::OnParentChanged() {
    // A new parent may read the other way.
    LayoutDirection::Invalidate();
    RectChanged();
}

// With a parent 400 wide, anchors 0.25 to 0.75 and sizeDelta 20, the width is 400 * 0.5 + 20 =
// 220; a pivot of 0.5 puts the left edge at -110.
Rect RectTransform::rect() const {
    Vec2 ps = ParentSize();
    float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    Vec2 pivot = placedPivot();
    return Rect(-pivot.x * w, -pivot.y * h, w, h);
}

// The point in the parent that the anchored position counts from. It uses the stored pivot, since
// 1 - ax mirrors anchors and pivot together and placedPivot would flip the pivot twice. With both
// anchors at 0.1 in a parent running from -200 to 200, x is -160, or 160 when mirrored.
Vec2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    // Mirrored, the anchors and the pivot are read from the other edge.
    if (mirrored()) ax = 1 - ax;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::UpdateLayout() {
    layoutDirty_ = false;
    Vec2 ref = AnchorReference();
    Vec2 placed = placedAnchoredPosition();
    localPosition_.x = ref.x + placed.x;
    localPosition_.y = ref.y + placed.y;
}

// Works the anchored position back from the given point, so a later UpdateLayout arrives at the
// same place. That is why the layout counts as up to date here.
void RectTransform::set_localPosition(Vec3 p) {
    Vec2 ref = AnchorReference();
    Vec2 placed{p.x - ref.x, p.y - ref.y};
    anchoredPosition_ = mirrored() ? Vec2{-placed.x, placed.y} : placed;
    localPosition_ = p;
    layoutDirty_ = false;
    MarkWorldDirty();
}

void RectTransform::RectChanged() {
    MarkLayoutDirty();
    // Children anchored to this rectangle move and resize with it.
    GameObject* go = gameObject();
    if (!go) return;
    for (std::size_t i = 0; i < go->childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(go->child(i)->transform())) c->RectChanged();
}

void RectTransform::set_anchorMin(Vec2 v) {
    anchorMin_ = v;
    RectChanged();
}
void RectTransform::set_anchorMax(Vec2 v) {
    anchorMax_ = v;
    RectChanged();
}
void RectTransform::set_pivot(Vec2 v) {
    pivot_ = v;
    RectChanged();
}
// Moves the rectangle without resizing it. Children are placed relative to it, so their layout
// still holds and only this one is marked.
void RectTransform::set_anchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    MarkLayoutDirty();
}
void RectTransform::set_sizeDelta(Vec2 v) {
    sizeDelta_ = v;
    RectChanged();
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

// Moves the lower-left corner and leaves the upper-right where it is. With size 100, pivot 0.5 and
// position 0, going from -50 to -30 gives size 80 and position 10, so offsetMax stays 50.
void RectTransform::set_offsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2::Scale(offset, Vec2{1 - pivot_.x, 1 - pivot_.y});
    RectChanged();
}

// The counterpart of set_offsetMin: the lower-left corner stays, so the position shifts by the
// pivot's share of the change.
void RectTransform::set_offsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2::Scale(offset, pivot_);
    RectChanged();
}

// Solves the size formula of rect() for sizeDelta: a width of 250 across half of a 400 wide parent
// needs 250 - 200 = 50.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 ps = ParentSize();
    Vec2 sd = sizeDelta_;
    if (axis == 0)
        sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    set_sizeDelta(sd);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Vec3 local = InverseTransformPoint({world.x, world.y, 0});
    return rect().Contains({local.x, local.y});
}

// The order decides which field wins: "anchor" over the separate anchors, "size" over "sizeDelta",
// and "stretch" over all of these. Fields are written directly so that RectChanged runs once, at
// the end.
void RectTransform::Deserialize(FieldReader& f) {
    Transform::Deserialize(f);
    f.Read("anchorMin", anchorMin_);
    f.Read("anchorMax", anchorMax_);
    Vec2 anchor;
    if (f.Read("anchor", anchor)) anchorMin_ = anchorMax_ = anchor;
    f.Read("pivot", pivot_);
    f.Read("anchoredPosition", anchoredPosition_);
    f.Read("sizeDelta", sizeDelta_);
    f.Read("size", sizeDelta_);
    bool mirror = true;
    if (f.Read("mirror", mirror)) {
        keepLeftToRight_ = !mirror;
        LayoutDirection::Invalidate();
    }
    // "stretch": [left, bottom, right, top] fills the parent with those insets.
    std::vector<float> stretch;
    if (f.Read("stretch", stretch)) {
        if (stretch.size() != 4) {
            f.Error("stretch", "needs four insets: left, bottom, right, top");
        } else {
            anchorMin_ = {0, 0};
            anchorMax_ = {1, 1};
            // Insets 10, 20, 30, 40 give omin (10, 20), omax (-30, -40) and sizeDelta (-40, -60).
            // With pivot 0.5 the position is (-10, -10). The pivot must have been read by now.
            Vec2 omin{stretch[0], stretch[1]}, omax{-stretch[2], -stretch[3]};
            sizeDelta_ = omax - omin;
            anchoredPosition_ = omin + Vec2::Scale(sizeDelta_, pivot_);
        }
    }
    RectChanged();
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    if (auto* o = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = o->anchorMin_;
        anchorMax_ = o->anchorMax_;
        pivot_ = o->pivot_;
        anchoredPosition_ = o->anchoredPosition_;
        sizeDelta_ = o->sizeDelta_;
        // Of the copied values only this one affects mirroring, so the cached answers lapse only
        // when it differs.
        if (keepLeftToRight_ != o->keepLeftToRight_) {
            keepLeftToRight_ = o->keepLeftToRight_;
            LayoutDirection::Invalidate();
        }
        RectChanged();
    }
}

}  // namespace platform
