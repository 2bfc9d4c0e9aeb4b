// The placement of an interface element: a rectangle anchored to its parent's rectangle.
// Anchors are fractions of the parent's rectangle; the pivot is the point of this rectangle
// that the anchored position places; sizeDelta is how much bigger the rectangle is than the
// space between its anchors.
//
// Where the interface reads right to left (ui/LayoutDirection.h) the horizontal anchors, pivot
// and anchored position are read mirrored: the values set stay those of a left-to-right
// layout, and `placedPivot` and `placedAnchoredPosition` tell how the rectangle is placed.
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.h"
#include "core/Transform.h"

namespace platform {

class RectTransform : public Transform {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void set_anchorMin(Vec2 v);
    void set_anchorMax(Vec2 v);
    void set_pivot(Vec2 v);
    void set_anchoredPosition(Vec2 v);
    void set_sizeDelta(Vec2 v);

    // Whether this rectangle's placement is mirrored (right to left, under a parent rectangle,
    // and neither it nor a rectangle above it keeps left to right).
    bool mirrored() const;
    // Whether what lies inside this rectangle reads right to left: texts, fills, directional
    // pictures.
    bool readsRightToLeft() const;
    // A rectangle that keeps itself and its subtree left to right ("mirror": false).
    bool keepsLeftToRight() const { return keepLeftToRight_; }
    void set_keepsLeftToRight(bool keep);
    // The pivot and anchored position as placed: mirrored horizontally where the placement is.
    Vec2 placedPivot() const;
    Vec2 placedAnchoredPosition() const;
    void set_placedAnchoredPosition(Vec2 v);

    // Corners relative to the anchors: offsetMin is the lower-left, offsetMax the upper-right.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void set_offsetMin(Vec2 v);
    void set_offsetMax(Vec2 v);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right, in world units.
    std::array<Vec3, 4> GetWorldCorners() const;
    // Sets the size along one axis (0 = horizontal, 1 = vertical), keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Whether a world point lies inside the rectangle.
    bool ContainsWorldPoint(Vec2 world) const;

    void set_localPosition(Vec3 p) override;
    void Deserialize(FieldReader& fields) override;
    void CopyPlacementFrom(const Transform& other) override;
    void OnParentChanged() override;
    // Lays this rectangle and every rectangle under it out again.
    void RelayOutTree() { RectChanged(); }

    // Makes objects created with `rect` get this transform.
    static void InstallFactory();

  protected:
    void UpdateLayout() override;

  private:
    Vec2 ParentSize() const;
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    void RectChanged();
    void UpdateDirection() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    bool keepLeftToRight_ = false;
    // The answers of mirrored() and readsRightToLeft(), good for one LayoutDirection generation.
    mutable std::uint32_t directionGeneration_ = 0;
    mutable bool mirrored_ = false;
    mutable bool readsRightToLeft_ = false;
};

}  // namespace platform
