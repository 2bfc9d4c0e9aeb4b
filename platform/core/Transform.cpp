/*
 * Computes an object's world placement from its local one and its chain of parents, and caches the
 * matrix until something moves. Setters store local values and mark the subtree dirty; the next
 * read of a matrix recomputes it, refreshing dirty parents on the way. Hierarchy calls are passed
 * on to the GameObject, which holds the tree.
 */
#include "core/Transform.h"

#include <cmath>

#include "core/GameObject.h"

namespace platform {

namespace {
Affine2D LocalMatrix(Vec3 pos, Vec3 euler, Vec3 scale) {
    // Rotation order z, then x, then y; the x and y turns project as a squash of that axis.
    Affine2D m = Affine2D::TRS(pos, euler.z, scale);
    float cx = std::cos(euler.x * Mathf::Deg2Rad);
    float cy = std::cos(euler.y * Mathf::Deg2Rad);
    // At 180 degrees about y, cy is -1 and flips a and c; at 60 about x, cx is 0.5 and halves b
    // and d. The translation is left alone, so the object turns about its own origin.
    if (cx != 1.0f || cy != 1.0f) {
        m.a *= cy;
        m.c *= cy;
        m.b *= cx;
        m.d *= cx;
    }
    return m;
}
}  // namespace

void Transform::set_localPosition(Vec3 p) {
    // A pending layout is settled first; left pending, it would run at the next read and could
    // replace p.
    if (layoutDirty_) UpdateLayout();
    localPosition_ = p;
    MarkWorldDirty();
}

const Affine2D& Transform::localToWorldMatrix() const {
    if (worldDirty_ || layoutDirty_) {
        Affine2D local = LocalMatrix(localPosition(), localEuler_, localScale_);
        Transform* p = parent();
        world_ = p ? p->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    const Affine2D& m = localToWorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void Transform::set_position(Vec3 p) {
    Transform* par = parent();
    if (!par) {
        set_localPosition(p);
        return;
    }
    Vec2 local = par->worldToLocalMatrix().Apply({p.x, p.y});
    // The 2-D inverse covers x and y only, so z is the plain difference from the parent's.
    set_localPosition({local.x, local.y, p.z - par->position().z});
}

void Transform::set_localEulerAngles(Vec3 e) {
    localEuler_ = e;
    MarkWorldDirty();
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (Transform* p = parent(); p; p = p->parent())
        e += p->localEuler_;
    return e;
}

// The inverse of the sum in eulerAngles(): asking for 50 degrees about z under a parent at 30
// stores 20.
void Transform::set_eulerAngles(Vec3 e) {
    Transform* p = parent();
    set_localEulerAngles(p ? e - p->eulerAngles() : e);
}

void Transform::set_localScale(Vec3 s) {
    localScale_ = s;
    MarkWorldDirty();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent())
        s = Vec3::Scale(s, p->localScale_);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    const Affine2D& m = localToWorldMatrix();
    Vec2 w = m.Apply({p.x, p.y});
    return {w.x, w.y, m.tz + p.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    Vec2 l = worldToLocalMatrix().Apply({p.x, p.y});
    return {l.x, l.y, p.z - localToWorldMatrix().tz};
}

Vec3 Transform::TransformVector(Vec3 v) const {
    Vec2 w = localToWorldMatrix().ApplyVector({v.x, v.y});
    return {w.x, w.y, v.z};
}

void Transform::MarkWorldDirty() {
    if (worldDirty_) {
        // Children may still be clean if they were read since; walk them anyway only when
        // this node was clean, which keeps repeated moves cheap.
        return;
    }
    // Refreshing a child also refreshes its dirty parents, so a node still dirty has had no child
    // refreshed since it was marked. That lets the walk stop there.
    worldDirty_ = true;
    GameObject* go = gameObject();
    if (!go) return;
    for (std::size_t i = 0; i < go->childCount(); ++i)
        go->child(i)->transform()->MarkWorldDirty();
}

void Transform::MarkLayoutDirty() {
    layoutDirty_ = true;
    worldDirty_ = false;  // force the walk below even if already dirty
    MarkWorldDirty();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const {
    return gameObject()->childCount();
}

Transform* Transform::GetChild(std::size_t i) const {
    GameObject* c = gameObject()->child(i);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject()->Find(path);
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return gameObject()->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int i) {
    gameObject()->SetSiblingIndex(i);
}
void Transform::SetAsLastSibling() {
    gameObject()->SetAsLastSibling();
}
void Transform::SetAsFirstSibling() {
    gameObject()->SetAsFirstSibling();
}

}  // namespace platform
