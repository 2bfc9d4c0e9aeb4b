/*
 * Keeps a rigid body's settings in plain fields and passes them on to a Box2D body while one
 * exists. Setters store a value before forwarding it, so what is set without a body is not lost,
 * and the getters of motion and place ask the body first. Making, removing, retyping and placing
 * the body is left to PhysicsWorld, which the lifecycle hooks notify. Angles are degrees here and
 * radians in Box2D, so they are converted on the way in and out.
 */
#include "physics/Rigidbody2D.h"

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/PhysicsWorld.h"
#include "resources/FieldReader.h"

namespace platform {

namespace {
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
}  // namespace

// Covers a component that goes while still tied to a world. The false tells the world not to look
// for another body for the colliders; OnDestroy passes true.
Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->OnRigidbodyDestroyed(*this, false);
}

// A component already tied to a world stays with it, otherwise the current one is used. With no
// world it is only marked live.
void Rigidbody2D::OnEnable() {
    live_ = true;
    if (PhysicsWorld* w = world_ ? world_ : PhysicsWorld::current()) w->OnRigidbodyEnabled(*this);
}

void Rigidbody2D::OnDisable() {
    live_ = false;
    if (world_) world_->OnRigidbodyDisabled(*this);
}

void Rigidbody2D::OnDestroy() {
    live_ = false;
    if (world_) world_->OnRigidbodyDestroyed(*this, true);
}

void Rigidbody2D::ApplyEnabled() {
    if (world_) world_->RefreshBodyEnabled(*this);
}

// Recomputes the mass from the fixtures, then, unless useAutoMass is on, replaces it with mass_
// while keeping centre and proportions. Fixtures of mass 1 and 3 with mass_ 8 keep their common
// centre and get 8 / 4 = 2 times their inertia. With no fixture of any density, mass_ sits at the
// body's origin and the inertia is 0, so the body does not turn.
void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    if (useAutoMass_) return;
    // Keep the colliders' centre and spread of mass, but scale it to the chosen mass.
    float total = 0, inertia = 0;
    b2Vec2 moment(0, 0);
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() == 0) continue;
        b2MassData part;
        f->GetMassData(&part);
        total += part.mass;
        moment += part.mass * part.center;
        // Box2D gives each fixture's inertia about the body's origin, not the fixture's own
        // centre, which is why the parts can simply be added.
        inertia += part.I;
    }
    b2MassData md;
    md.mass = mass_;
    md.center = total > 0 ? (1.0f / total) * moment : b2Vec2(0, 0);
    md.I = total > 0 ? inertia * (mass_ / total) : 0;
    // Box2D takes the inertia about the centre as I - m c^2; a far-off centre can round that
    // to nothing, which it refuses, so such a body does not turn instead.
    if (!(md.I - md.mass * b2Dot(md.center, md.center) > 0)) md.I = 0;
    body_->SetMassData(&md);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (world_ && body_) world_->ChangeBodyType(*this);
}

void Rigidbody2D::set_gravityScale(float s) {
    if (!std::isfinite(s)) return;
    gravityScale_ = s;
    if (body_) body_->SetGravityScale(s);
}

// The solver changes the body's velocity, so the body has the current value; velocity_ answers
// only while there is no body.
Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::set_velocity(Vec2 v) {
    if (!Finite(v)) {
        spdlog::error("Rigidbody2D on '{}': velocity is not a number",
                      gameObject() ? gameObject()->Path() : "?");
        return;
    }
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::set_drag(float d) {
    if (!std::isfinite(d) || d < 0) return;
    drag_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::set_angularDrag(float d) {
    if (!std::isfinite(d) || d < 0) return;
    angularDrag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

// Box2D reports a mass of 0 for static and kinematic bodies, so for those the stored mass_ is
// given instead.
float Rigidbody2D::mass() const {
    if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::set_mass(float m) {
    if (!std::isfinite(m) || m <= 0) {
        spdlog::error("Rigidbody2D on '{}': mass must be above 0, not {}",
                      gameObject() ? gameObject()->Path() : "?", m);
        return;
    }
    // While useAutoMass is on, the number is only kept; it takes effect once that is switched off.
    mass_ = m;
    ApplyMass();
}

void Rigidbody2D::set_useAutoMass(bool v) {
    useAutoMass_ = v;
    ApplyMass();
}

void Rigidbody2D::set_simulated(bool v) {
    if (v == simulated_) return;
    simulated_ = v;
    ApplyEnabled();
}

void Rigidbody2D::set_freezeRotation(bool v) {
    freezeRotation_ = v;
    if (!body_) return;
    body_->SetFixedRotation(v);
    // A change of fixed rotation makes Box2D recompute the mass from the fixtures' density, which
    // loses the chosen mass, so ApplyMass has to come after it.
    ApplyMass();
}

void Rigidbody2D::set_collisionDetectionMode(CollisionDetectionMode2D m) {
    detection_ = m;
    // Box2D already sweeps dynamic bodies against static and kinematic ones; the bullet flag adds
    // the sweep against other dynamic bodies.
    if (body_) body_->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::set_sleepMode(RigidbodySleepMode2D m) {
    sleepMode_ = m;
    // To an existing body StartAwake and StartAsleep are the same: both allow sleep. NeverSleep
    // also makes Box2D wake it.
    if (body_) body_->SetSleepingAllowed(m != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::WakeUp() {
    if (body_ && body_->IsEnabled()) body_->SetAwake(true);
}

// Box2D zeroes the velocity and pending forces of a body put to sleep, so waking it later does not
// resume the motion.
void Rigidbody2D::Sleep() {
    if (sleepMode_ == RigidbodySleepMode2D::NeverSleep) return;
    if (body_ && body_->IsEnabled()) body_->SetAwake(false);
}

// A missing or disabled body counts as not awake, so IsSleeping is true for it.
bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsEnabled() && body_->IsAwake();
}

Vec2 Rigidbody2D::position() const {
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    return transform() ? Vec2(transform()->position()) : Vec2{};
}

// With a body, the world moves body and transform together and the angle is kept. Without one only
// the transform moves, and its z stays.
void Rigidbody2D::set_position(Vec2 p) {
    if (!Finite(p)) return;
    if (world_ && body_)
        world_->PlaceBody(*this, p, rotation());
    else if (transform())
        transform()->set_position({p.x, p.y, transform()->position().z});
}

// The body's angle is not wrapped at a full turn: after two turns it reads 720, not 0.
float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    return transform() ? transform()->eulerAngles().z : 0;
}

void Rigidbody2D::set_rotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    if (world_ && body_) {
        world_->PlaceBody(*this, position(), degrees);
    } else if (transform()) {
        Vec3 e = transform()->eulerAngles();
        transform()->set_eulerAngles({e.x, e.y, degrees});
    }
}

// A force is gathered until the next step and acts over its length, while an impulse changes the
// velocity at once: 6 on a body of mass 2 adds a speed of 3. The true wakes a sleeping body, which
// would otherwise ignore the call.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || !body_->IsEnabled() || !Finite(force)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body_->ApplyForceToCenter(ToB2(force), true);
}

// A push whose line misses the centre of mass also turns the body.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode) {
    if (!body_ || !body_->IsEnabled() || !Finite(force) || !Finite(worldPosition)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPosition), true);
    else
        body_->ApplyForce(ToB2(force), ToB2(worldPosition), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !body_->IsEnabled() || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// Only notes the target, so a second call before the step replaces the first. Rotation has its own
// flag and target, so either can be used alone.
void Rigidbody2D::MovePosition(Vec2 p) {
    if (!Finite(p)) return;
    moveTo_ = true;
    moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    turnTo_ = true;
    turnTarget_ = degrees;
}

void Rigidbody2D::Deserialize(FieldReader& f) {
    f.ReadEnum("bodyType", bodyType_,
               {{"Dynamic", RigidbodyType2D::Dynamic},
                {"Kinematic", RigidbodyType2D::Kinematic},
                {"Static", RigidbodyType2D::Static}});
    bool kinematic = false;
    // Read after bodyType and therefore stronger: when the key is present, false gives Dynamic
    // even if bodyType said Static.
    if (f.Read("isKinematic", kinematic))
        bodyType_ = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    f.Read("gravityScale", gravityScale_);
    // Starts from the current value, so a missing key changes nothing. A NaN fails the comparison
    // too and is reported like a negative number.
    auto nonNegative = [&f](const char* key, float& out) {
        float v = out;
        if (!f.Read(key, v)) return;
        if (v >= 0)
            out = v;
        else
            f.Error(key, "must be 0 or more");
    };
    nonNegative("drag", drag_);
    // A second key for the same field; when both are given, this later one wins.
    nonNegative("linearDrag", drag_);
    nonNegative("angularDrag", angularDrag_);
    float m = mass_;
    if (f.Read("mass", m)) {
        if (m > 0)
            mass_ = m;
        else
            f.Error("mass", "must be above 0");
    }
    f.Read("useAutoMass", useAutoMass_);
    f.Read("simulated", simulated_);
    f.Read("freezeRotation", freezeRotation_);
    f.ReadEnum("collisionDetection", detection_,
               {{"Discrete", CollisionDetectionMode2D::Discrete},
                {"Continuous", CollisionDetectionMode2D::Continuous}});
    f.ReadEnum("sleepMode", sleepMode_,
               {{"NeverSleep", RigidbodySleepMode2D::NeverSleep},
                {"StartAwake", RigidbodySleepMode2D::StartAwake},
                {"StartAsleep", RigidbodySleepMode2D::StartAsleep}});
    f.Read("velocity", velocity_);
    f.Read("angularVelocity", angularVelocity_);
}

}  // namespace platform
