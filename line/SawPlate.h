// One saw plate of the crusher: teeth running around a stadium-shaped track, a straight on top,
// a half circle on the +x side and a straight below.
#pragma once

#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace platform {
class Prefab;
class Transform;
}  // namespace platform

class SawPlate : public platform::Component {
  public:
    platform::Transform* TrackObj = nullptr;
    static constexpr float MPI = 3.1415927f;
    // Half circle plus both straights, about 11.14 with the defaults. It is derived in Awake and
    // OnSawPlateRadioChange, so a new radio or straightLine counts only after one of them has run.
    float _totalJourney = 0;
    float radio = 1;
    float straightLine = 8;
    // Length of one straight. straightLine covers both, so it has to stay twice this value for the
    // lower straight to end below the start of the upper one.
    float straightHalfLine = 4;
    std::shared_ptr<platform::Prefab> TriangleObj;
    platform::Transform* TriangleListPerent = nullptr;
    platform::Transform* _mBlackPlace = nullptr;
    // Shares its indices with _currentTriJourney; the objects are destroyed by SetTriangNumb
    // before the list is refilled.
    std::vector<platform::Transform*> allTrianglesObj;
    std::vector<float> _currentTriJourney;
    // Distance per FixedUpdate, not per second.
    float AddJourney = 0.01f;
    bool isRight = true;
    float AverageJourney = 0;
    float tempJourney = 0;
    bool isInit = false;
    int _JourneyIndex = 0;
    platform::Color _myellow;

    float StraightHalfLine() const { return straightHalfLine; }
    float StraightLine() const { return straightLine; }

    void SetTriangNumb(int numb);
    void initTriangleObj(int Num);
    void SetTrianglocalScale(float Size);
    void SetTrianglocalColorYellow();
    void SetTrianglocalColorNormal();
    void SetTrianglocalColorAlpha(float _alpha);
    void OnSawPlateRadioChange();
    void OnSpeedChange() {}
    void CaculatingVecAverageFormJourney();
    void ReCaculatingVecAverageFormJourney();
    void CaculatingVecFormJourney(platform::Transform* triTran, float journey);
    int JourneyAre(float journey) const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Deserialize(platform::FieldReader& fields) override;

  private:
    void SetGlow(const platform::Color& c);
    // Set by SetTriangNumb so that Start does not lay out its default teeth over an earlier
    // choice.
    bool laidOut_ = false;
};
