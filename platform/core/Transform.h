// Placement of an object: local position, rotation (Euler degrees) and scale relative to its
// parent, and the world placement that follows from the chain of parents.
//
// Rendering is 2-D and orthographic: rotation about z turns an object in the plane, and a
// rotation about x or y shows as the projection of a flat object turned out of the plane
// (180 degrees about y mirrors it).
#pragma once

#include <string_view>

#include "core/Component.h"
#include "core/Math.h"

namespace platform {

class Transform : public Component {
  public:
    bool IsTransform() const override { return true; }

    Vec3 localPosition() const {
        if (layoutDirty_) const_cast<Transform*>(this)->UpdateLayout();
        return localPosition_;
    }
    virtual void set_localPosition(Vec3 p);
    Vec3 position() const;
    void set_position(Vec3 p);

    Vec3 localEulerAngles() const { return localEuler_; }
    void set_localEulerAngles(Vec3 e);
    Vec3 eulerAngles() const;
    void set_eulerAngles(Vec3 e);

    Vec3 localScale() const { return localScale_; }
    void set_localScale(Vec3 s);
    Vec3 lossyScale() const;

    const Affine2D& localToWorldMatrix() const;
    Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;

    void Translate(Vec3 delta) { set_position(position() + delta); }
    void Rotate(Vec3 eulerDelta) { set_localEulerAngles(localEuler_ + eulerDelta); }

    // Hierarchy, forwarded to the object.
    Transform* parent() const;
    void SetParent(Transform* p, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform* GetChild(std::size_t i) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Reads "position", "rotation" and "scale" from a template.
    void Deserialize(FieldReader& fields) override;
    // Takes over another transform's local placement (copying an object).
    virtual void CopyPlacementFrom(const Transform& other);

    // Marks this transform and everything beneath it as needing a new world placement.
    void MarkWorldDirty();
    // Layout-driven transforms (interface rectangles) recompute their local position lazily.
    void MarkLayoutDirty();
    virtual void OnParentChanged() { MarkLayoutDirty(); }

  protected:
    virtual void UpdateLayout() { layoutDirty_ = false; }
    Vec3 localPosition_;
    bool layoutDirty_ = false;

  private:
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    mutable Affine2D world_;
    mutable bool worldDirty_ = true;
};

}  // namespace platform
