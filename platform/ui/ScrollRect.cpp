/*
 * Places a content rectangle inside a viewport by writing the content's anchored position, in
 * answer to drags, the wheel, setters and leftover speed. The drag and wheel handlers move the
 * content at once; CalculateOffset measures how far a placement leaves the view uncovered, and
 * LateUpdate uses that to spring, glide or clamp and then to report changes. Bounds are measured
 * anew in viewport units whenever they are needed, while speed, drag state and the last reported
 * placement are kept between frames. OnBeginDrag must run before OnDrag, which ignores events
 * until the starting points are recorded.
 */
#include "ui/ScrollRect.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Time.h"
#include "resources/FieldReader.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace platform {

namespace {
// Changes velocity in place, so a caller keeps one value per axis between frames, and dt must be
// above zero. From 0 towards 10 at rest, with smoothTime 0.1 and dt 0.02, e is about 0.67, the
// result about 0.62 and the new velocity about 54.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // A critically damped spring, as game engines use for following a target.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x). The divisor is at least 1 for any x from zero up, so a long frame
    // damps more instead of blowing up.
    float e = 1.0f / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Holds when the step went past the target from either side. The motion then ends exactly on
    // the target with zero velocity instead of swinging round it.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

// Falls back to this object's own rectangle. The callers use the result unchecked, so without a
// viewport the component must sit on an object with a RectTransform.
RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Rectangles in the viewport's local units.
ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = View()->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

// Takes the content's corners through world space into the viewport's space, so scale and rotation
// between the two are counted. The result is the upright box around the four corners, or an empty
// one at the origin without content.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    if (!c) return {};
    auto corners = c->GetWorldCorners();
    RectTransform* v = View();
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (auto& w : corners) {
        Vec3 l = v->InverseTransformPoint(w);
        mn = {std::min(mn.x, l.x), std::min(mn.y, l.y)};
        mx = {std::max(mx.x, l.x), std::max(mx.y, l.y)};
    }
    // Content smaller than the view keeps the view's size, placed by the content's pivot.
    Bounds b{mn, mx};
    Bounds vb = ViewBounds();
    Vec2 excess = vb.size() - b.size();
    Vec2 pivot = c->placedPivot();
    // With a view 100 wide, content 60 wide and pivot.x 0, the excess of 40 all goes to max.x. The
    // padded box is then as wide as the view, so nothing is left to scroll.
    if (excess.x > 0) {
        b.min.x -= excess.x * pivot.x;
        b.max.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        b.min.y -= excess.y * pivot.y;
        b.max.y += excess.y * (1 - pivot.y);
    }
    return b;
}

// Returns the correction to add once the content has moved by delta, zero where the view stays
// covered. For a view from 0 to 100 and content that would span -150 to 50, offset.x is 50, which
// brings the right edges together.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds vb = ViewBounds(), cb = ContentBounds();
    Vec2 mn = cb.min + delta, mx = cb.max + delta;
    if (horizontal) {
        if (mn.x > vb.min.x)
            offset.x = vb.min.x - mn.x;
        else if (mx.x < vb.max.x)
            offset.x = vb.max.x - mx.x;
    }
    if (vertical) {
        if (mx.y < vb.max.y)
            offset.y = vb.max.y - mx.y;
        else if (mn.y > vb.min.y)
            offset.y = vb.min.y - mn.y;
    }
    return offset;
}

// Turns a pull past the end into a smaller one that nears viewSize but does not reach it. A pull
// of 50 on a view of 100 gives k of about 0.216, so about 21.6 units show.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    float k = 1 - 1 / ((std::fabs(over) * 0.55f / viewSize) + 1);
    return k * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// An axis that is switched off keeps its present value, so callers can work out both axes without
// checking the flags.
void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 cur = c->placedAnchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (!(p == cur)) c->set_placedAnchoredPosition(p);
}

// Divides the part hidden before the view's lower or left edge by all that is hidden. View 0 to
// 100 and content -50 to 150 give 50 / 100 = 0.5. The value is not clamped, so an elastic pull can
// take it outside 0 to 1.
Vec2 ScrollRect::normalizedPosition() const {
    Bounds vb = ViewBounds(), cb = ContentBounds();
    auto axis = [&](int i) {
        float vmin = i == 0 ? vb.min.x : vb.min.y, cmin = i == 0 ? cb.min.x : cb.min.y;
        float span = (i == 0 ? cb.size().x - vb.size().x : cb.size().y - vb.size().y);
        // With nothing hidden the division has no meaning, so the answer is one of the two ends.
        if (std::fabs(span) < 1e-4f) return (vmin > cmin) ? 1.0f : 0.0f;
        return (vmin - cmin) / span;
    };
    return {axis(0), axis(1)};
}

void ScrollRect::set_normalizedPosition(Vec2 p) {
    set_horizontalNormalizedPosition(p.x);
    set_verticalNormalizedPosition(p.y);
}

// The inverse of normalizedPosition. With 200 units hidden and the view's bottom at 0, v = 1 puts
// the content's bottom at -200, so the tops meet. It writes the position directly, so it also
// works while vertical is off; listeners hear of it from LateUpdate.
void ScrollRect::set_verticalNormalizedPosition(float v) {
    Bounds vb = ViewBounds(), cb = ContentBounds();
    float hidden = cb.size().y - vb.size().y;
    float target = vb.min.y - v * hidden;
    float delta = target - cb.min.y;
    if (RectTransform* c = content.get())
        c->set_placedAnchoredPosition(
            {c->placedAnchoredPosition().x, c->placedAnchoredPosition().y + delta});
}

void ScrollRect::set_horizontalNormalizedPosition(float v) {
    Bounds vb = ViewBounds(), cb = ContentBounds();
    float hidden = cb.size().x - vb.size().x;
    float target = vb.min.x - v * hidden;
    float delta = target - cb.min.x;
    if (RectTransform* c = content.get())
        c->set_placedAnchoredPosition(
            {c->placedAnchoredPosition().x + delta, c->placedAnchoredPosition().y});
}

// Without a canvas above, screen coordinates are taken as world coordinates.
Vec2 ScrollRect::LocalPointInView(Vec2 screen) const {
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    Vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
    Vec3 l = View()->InverseTransformPoint({world.x, world.y, 0});
    return {l.x, l.y};
}

// Drops the speed of an earlier flick, so that it is not blended into the new drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    // Measured from where the press began, so movement made before the drag was recognised counts
    // too.
    pointerStartLocal_ = LocalPointInView(e.pressPosition);
    contentStartPosition_ = content->placedAnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vec2 local = LocalPointInView(e.position);
    Vec2 pointerDelta = local - pointerStartLocal_;
    Vec2 position = contentStartPosition_ + pointerDelta;
    // CalculateOffset measures from where the content is now, so it is given the step from there
    // and not the whole drag.
    Vec2 offset = CalculateOffset(position - content->placedAnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds vb = ViewBounds();
        // The position now rests at the end; this lets part of the pull through again. Pulled 50
        // too far right, offset.x is -50 and the content shows about 21.6 past the end of a 100
        // wide view.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vb.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vb.size().y);
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is kept, and LateUpdate glides on with it.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData&, float delta) {
    if (!isActiveAndEnabled() || !content) return;
    // The wheel turned away from the player shows what is above: the content moves down.
    Vec2 d{0, -delta};
    if (!vertical && horizontal) d = {delta, 0};
    Vec2 position = content->placedAnchoredPosition() + d * scrollSensitivity;
    // Only Clamped is corrected here. Elastic content may pass its end and is brought back by
    // LateUpdate.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->placedAnchoredPosition());
    scrolling_ = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::Awake() {}

void ScrollRect::OnEnable() {
    // What the content looks like now is what later changes are told against.
    if (!content) return;
    prevPosition_ = content->placedAnchoredPosition();
    prevViewBounds_ = ViewBounds();
    prevContentBounds_ = ContentBounds();
    // With a baseline taken, the first LateUpdate reports only what changed since enabling.
    havePrev_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Unscaled time keeps the view moving while game time is slowed or paused.
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 position = c->placedAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? position.x : position.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0) {
                // A wheel step in this frame makes the spring three times slower, so it fights the
                // wheel less.
                float smooth = elasticity * (scrolling_ ? 3 : 1);
                p = SmoothDamp(p, p + o, v, smooth, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the slowing independent of frame rate: at a rate of 0.135, a
                // speed of 1000 falls to 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->placedAnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Must run before prevPosition_ is renewed below. The blend evens out jerky frames: at dt
        // 0.02 the fresh speed counts for a fifth, and from 0.1 seconds up it replaces the old
        // one.
        Vec2 fresh = (c->placedAnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    Bounds vb = ViewBounds(), cb = ContentBounds();
    if (!havePrev_ || !(vb == prevViewBounds_) || !(cb == prevContentBounds_) ||
        !(c->placedAnchoredPosition() == prevPosition_)) {
        // Resizing the view or content is reported as well as movement. The first baseline is
        // stored silently.
        if (havePrev_) onValueChanged.Invoke(normalizedPosition());
        prevPosition_ = c->placedAnchoredPosition();
        prevViewBounds_ = vb;
        prevContentBounds_ = cb;
        havePrev_ = true;
    }
    scrolling_ = false;
}

// The strings are keys in the stored data and must keep matching it even if a member is renamed.
void ScrollRect::Deserialize(FieldReader& f) {
    f.ReadRef("content", content);
    f.ReadRef("viewport", viewport);
    f.Read("horizontal", horizontal);
    f.Read("vertical", vertical);
    f.ReadEnum("movementType", movementType,
               {{"Unrestricted", MovementType::Unrestricted},
                {"Elastic", MovementType::Elastic},
                {"Clamped", MovementType::Clamped}});
    f.Read("elasticity", elasticity);
    f.Read("inertia", inertia);
    f.Read("decelerationRate", decelerationRate);
    f.Read("scrollSensitivity", scrollSensitivity);
}

}  // namespace platform
