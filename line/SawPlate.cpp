/*
 * Runs a plate's teeth along a track on which one number, the journey, fixes both place and angle.
 * SetTriangNumb rebuilds the teeth, spaces them evenly over _totalJourney and opens the isInit
 * gate. From then on FixedUpdate advances each stored journey, and CaculatingVecFormJourney turns
 * it into a local position and rotation. Teeth and journeys live in two lists matched by index.
 * Awake has to run before any layout, since it supplies the fallback parent and the track length.
 */
#include "line/SawPlate.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "factory/GameController.h"
#include "framework/LogicScheduler.h"
#include "presentation/HexColor.h"
#include "render/SpriteRenderer.h"
#include "resources/FieldReader.h"
#include "resources/Prefab.h"

using platform::Transform;

void SawPlate::Deserialize(platform::FieldReader& f) {
    f.Read("isRight", isRight);
    f.Read("radio", radio);
    f.Read("straightLine", straightLine);
    f.Read("straightHalfLine", straightHalfLine);
    f.ReadAsset("tooth", TriangleObj);
    platform::Ref<Transform> parent;
    f.ReadRef("teethParent", parent);
    TriangleListPerent = parent.get();
}

void SawPlate::Awake() {
    _mBlackPlace = transform()->Find("BlackPlace");
    TrackObj = transform()->Find("ludai");
    if (!TriangleListPerent) TriangleListPerent = transform();
    _myellow = HexColor::HexToColor("FFDD00FF");
    _totalJourney = radio * MPI + straightLine;
}

void SawPlate::Start() {
    // Skipped when SetTriangNumb was already called, so a count chosen earlier is not replaced by
    // 6.
    if (!laidOut_) SetTriangNumb(6);
}

void SawPlate::OnSawPlateRadioChange() {
    // Refreshes the length alone; the spacing follows when ReCaculatingVecAverageFormJourney runs.
    _totalJourney = radio * MPI + straightLine;
}

int SawPlate::JourneyAre(float j) const {
    // With a half line of 4 and radius 1 the bounds are 4 and about 7.14, so 3 gives 0, 5 gives 1
    // and 8 gives 2.
    if (j >= 0 && j < straightHalfLine) return 0;
    if (j >= straightHalfLine && j < straightHalfLine + radio * MPI) return 1;
    return 2;
}

void SawPlate::CaculatingVecFormJourney(Transform* tri, float j) {
    if (!tri) return;
    switch (JourneyAre(j)) {
        case 0:
            // Runs from x = -straightHalfLine to 0, because the arc is centred on the local
            // origin.
            tri->set_localPosition({j - straightHalfLine, radio, 0});
            tri->set_localEulerAngles({0, 0, 0});
            break;
        case 1: {
            // Arc length to degrees, negative for clockwise: at radius 1, half the arc (1.57)
            // gives -90 and the position (1, 0).
            float a = -(j - straightHalfLine) * 180.0f / (radio * MPI);
            float rad = a * platform::Mathf::Deg2Rad;
            // The up vector turned by a about the depth axis.
            tri->set_localPosition({-std::sin(rad) * radio, std::cos(rad) * radio, 0});
            tri->set_localEulerAngles({0, 0, a});
            break;
        }
        default:
            tri->set_localPosition({straightHalfLine + radio * MPI - j, -radio, 0});
            tri->set_localEulerAngles({0, 0, -180});
            break;
    }
}

void SawPlate::SetTriangNumb(int numb) {
    laidOut_ = true;
    // Holds FixedUpdate off until the new teeth are laid out and the delay below is over.
    isInit = false;
    for (Transform* t : allTrianglesObj)
        platform::DestroyImmediate(t->gameObject());
    allTrianglesObj.clear();
    _currentTriJourney.clear();
    initTriangleObj(numb);
    CaculatingVecAverageFormJourney();
    if (GameController* gc = GameController::_instance)
        gc->mLogicScheduler().Schedule(
            this, [](SawPlate& me) { me.isInit = true; }, 0.1f, "");
    else
        isInit = true;
}

void SawPlate::initTriangleObj(int num) {
    if (!TriangleObj) return;
    for (int i = 0; i < num; ++i) {
        platform::GameObject* go =
            platform::Instantiate(*TriangleObj, TriangleListPerent->gameObject());
        if (!go) return;
        go->transform()->set_localScale({0.2f, 0.2f, 0.2f});
        allTrianglesObj.push_back(go->transform());
    }
}

void SawPlate::CaculatingVecAverageFormJourney() {
    if (allTrianglesObj.empty()) return;
    // Six teeth on a track of 11.14 stand about 1.86 apart; with isRight false the first one
    // starts at 0.93.
    AverageJourney = _totalJourney / static_cast<float>(allTrianglesObj.size());
    float j = isRight ? 0 : AverageJourney / 2;
    for (Transform* t : allTrianglesObj) {
        CaculatingVecFormJourney(t, j);
        // Appends, so the list must be empty on entry, as SetTriangNumb leaves it.
        _currentTriJourney.push_back(j);
        j += AverageJourney;
    }
}

void SawPlate::ReCaculatingVecAverageFormJourney() {
    if (allTrianglesObj.empty()) return;
    AverageJourney = _totalJourney / static_cast<float>(allTrianglesObj.size());
    float j = isRight ? 0 : AverageJourney / 2;
    // Changes the stored journeys only; the teeth themselves move at the next FixedUpdate.
    for (std::size_t i = 0; i < _currentTriJourney.size(); ++i) {
        _currentTriJourney[i] = j;
        j += AverageJourney;
    }
}

void SawPlate::FixedUpdate() {
    if (!isInit) return;
    for (std::size_t i = 0; i < allTrianglesObj.size() && i < _currentTriJourney.size(); ++i) {
        _JourneyIndex = static_cast<int>(i);
        float& j = _currentTriJourney[i];
        // A tooth at the end of the lower straight jumps back to the start of the upper one.
        if (j >= _totalJourney)
            j = 0;
        else
            j += AddJourney;
        CaculatingVecFormJourney(allTrianglesObj[i], j);
    }
}

void SawPlate::SetTrianglocalScale(float size) {
    for (Transform* t : allTrianglesObj)
        t->set_localScale({size, size, size});
}

void SawPlate::SetGlow(const platform::Color& c) {
    for (Transform* t : allTrianglesObj)
        if (Transform* g = t->Find("GlowSprite"))
            if (auto* sr = g->gameObject()->GetComponent<platform::SpriteRenderer>()) sr->color = c;
}

void SawPlate::SetTrianglocalColorYellow() {
    SetGlow(_myellow);
}
void SawPlate::SetTrianglocalColorNormal() {
    SetGlow(platform::Color::White());
}
void SawPlate::SetTrianglocalColorAlpha(float a) {
    SetGlow(platform::Color(1, 1, 1, a));
}
