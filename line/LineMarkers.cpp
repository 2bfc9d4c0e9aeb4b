/*
 * Runs three kinds of actor on the factory map. The warning lines fade a sprite in on request and
 * book its fade-out with the logic scheduler. The special project is dropped by movingBall, which
 * also draws its event; Update then watches the fall and tells the map once when the press height
 * is reached, and a touch opens the luck window with that event. The spawn points are resolved in
 * Awake from references that Deserialize must have read before.
 */
#include "line/LineMarkers.h"

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "physics/Rigidbody2D.h"
#include "presentation/LumTweener.h"
#include "resources/FieldReader.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/EventSystem.h"

using platform::Transform;

// ---- Warning lines ----------------------------------------------------------------------

void WarningLines::Awake() {
    _mWarningLine0 = transform()->Find("LineUp");
    _mWarningLine1 = transform()->Find("LineDown");
    auto point = [](Transform* line) {
        Transform* p = line ? line->Find("CheckPoint") : nullptr;
        return p ? p->position() : platform::Vec3{};
    };
    // The check points are read once here, so a line that moves later keeps its old point unless
    // the setter replaces it.
    _mWarningPoint0 = point(_mWarningLine0);
    _mWarningPoint1 = point(_mWarningLine1);
    auto fader = [this](const char* name) -> LumTweenSpriteAlpha* {
        // The sprite may hang under this object or under either line, so the three places are
        // tried in turn; if none has it, the fades for that index are skipped.
        Transform* t = transform()->Find(name);
        if (!t) t = transform()->Find(std::string("LineUp/") + name);
        if (!t) t = transform()->Find(std::string("LineDown/") + name);
        return t ? t->gameObject()->GetComponent<LumTweenSpriteAlpha>() : nullptr;
    };
    _mspriteRenderer0 = fader("SpriteUp");
    _mspriteRenderer1 = fader("SpriteDown");
}

void WarningLines::ShowWarningEffect(int index) {
    LumTweenSpriteAlpha* t = index == 0 ? _mspriteRenderer0 : _mspriteRenderer1;
    if (t) t->PlayForward();
    HideWarningEffect(index, 2);
}

void WarningLines::HideWarningEffect(int index, float duration) {
    GameController* gc = GameController::_instance;
    if (!gc) return;
    // Each line has its own key, so cancelling the pending fade of one leaves the other's alone.
    const char* key = index == 0 ? "HideWarningEffect0" : "HideWarningEffect1";
    // Shown again every quarter second while the line stays blocked: the fade waits for the
    // last showing, and no copies of it pile up meanwhile.
    gc->mLogicScheduler().UnSchedule(key);
    gc->mLogicScheduler().Schedule(
        this,
        [index](WarningLines& me) {
            LumTweenSpriteAlpha* t = index == 0 ? me._mspriteRenderer0 : me._mspriteRenderer1;
            if (t) t->PlayReverse();
        },
        duration, key);
}

// ---- The special project ----------------------------------------------------------------

void ProjectSpecific::Awake() {
    _rig = GetComponent<platform::Rigidbody2D>();
}

// Starts a drop from height 10. The event is drawn now and not on the touch, so OnMouseUp passes
// on what was chosen here. Clearing isCountdown arms Update for this fall.
void ProjectSpecific::movingBall() {
    transform()->set_position({0, 10, 0});
    if (_rig) {
        _rig->set_position({0, 10});
        _rig->set_bodyType(platform::RigidbodyType2D::Dynamic);
    }
    isCountdown = false;
    _randomContent = RandomEvent();
}

void ProjectSpecific::StopMovingBall() {
    transform()->set_position({-30, 30, 0});
    if (_rig) {
        _rig->set_position({-30, 30});
        // A kinematic body ignores gravity but keeps its velocity, so both velocities are zeroed
        // as well, or the parked body would drift on.
        _rig->set_bodyType(platform::RigidbodyType2D::Kinematic);
        _rig->set_angularVelocity(0);
        _rig->set_velocity({0, 0});
    }
}

void ProjectSpecific::Update() {
    MapRoot* map = MapRoot::_instance;
    if (!map || isCountdown) return;
    if (transform()->position().y <= map->GetMotionClipPos().y) {
        map->RandomOutSomeTime();
        // Holds until the next movingBall; without it the map would be told again in every frame
        // spent below the press height.
        isCountdown = true;
    }
}

// Adds up the weights of the names RandomEvent left and returns the first of three playable events
// at which the total has reached h. A draw that lands on another name moves on to the next
// playable one: with X at 30, 4Multi at 20 and h 15, X is passed over at 30 and 4Multi is returned
// at 50. With no playable name left the result is empty.
std::string ProjectSpecific::EventForDraw(int h) {
    const auto& weights = GameDataUtils::_randomContent.AllWeight;
    int total = 0;
    for (const std::string& name : tempRandStrID) {
        for (auto& [n, w] : weights)
            if (n == name) {
                total += static_cast<int>(w);
                break;
            }
        if (total >= h && (name == "4Multi" || name == "8Multi" || name == "FreeMoney"))
            return name;
    }
    return "";
}

RandomContentText ProjectSpecific::RandomEvent() {
    tempRandStrID.clear();
    int sum = 0;
    // While the multiplier buff runs both multiplier events are barred, which leaves FreeMoney as
    // the one event that can come out.
    bool multiplierRuns = GameDataUtils::_AllBuffsList[0].duration >= 1;
    for (auto& [name, w] : GameDataUtils::_randomContent.AllWeight) {
        if (multiplierRuns && (name == "4Multi" || name == "8Multi")) continue;
        tempRandStrID.push_back(name);
        // Cut to int just as in EventForDraw, so the draw stays within the total that the walk
        // there reaches.
        sum += static_cast<int>(w);
    }
    int h = sum > 0 ? platform::Random::Range(0, sum) : 0;
    std::string chosen = EventForDraw(h);
    if (chosen.empty()) return {};
    int n = chosen == "4Multi" ? 2 : chosen == "8Multi" ? 4 : 3;
    SDKSupervisorDemo::GADesignEvent("RandomEvent" + std::to_string(n) + "_Appear", {});
    return GetRandomtex(chosen);
}

RandomContentText ProjectSpecific::GetRandomtex(const std::string& str) const {
    for (const auto& t : GameDataUtils::_randomContentText)
        if (t.StrID == str) return t;
    return {};
}

void ProjectSpecific::OnMouseUp() {
    platform::EventSystem* es = platform::EventSystem::current();
    platform::GameObject* sel = es ? es->currentSelectedGameObject() : nullptr;
    if (platform::Input::touchCount() < 1 || !sel || sel->name() != "DropContent") return;
    if (GameController* gc = GameController::_instance) gc->OpenUILuck(_randomContent);
}

// ---- Spawn points -----------------------------------------------------------------------

void ProjectOutPosList::Deserialize(platform::FieldReader& f) {
    f.ReadRefList("OutPutPos", posRefs_);
    f.ReadRefList("outSpriteAnimator", animatorRefs_);
}

void ProjectOutPosList::Awake() {
    OutPutPos.clear();
    for (auto& r : posRefs_)
        if (r) OutPutPos.push_back(r.get());
    // Without a list in the scene, the children are the spawn points in kind order.
    if (posRefs_.empty())
        for (std::size_t i = 0; i < transform()->childCount(); ++i)
            OutPutPos.push_back(transform()->GetChild(i));
    outSpriteAnimator.clear();
    for (auto& r : animatorRefs_)
        if (r) outSpriteAnimator.push_back(r.get());
}
