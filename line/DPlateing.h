// The crusher: two saw plates facing each other. A tooth that touches a large piece marks it;
// a marked piece splits once it has fallen to the division height.
#pragma once

#include "core/Component.h"

class SawPlate;

class DPlateing : public platform::Component {
  public:
    SawPlate* sawPlate0 = nullptr;
    SawPlate* sawPlate1 = nullptr;
    float Radio = 0.9f;
    float Speed = 0.1f;
    float teethSize = 0.2f;
    int teethNum = 6;
    float _DPlateingDivisionPoint = 0;

    void OnSetingDPlateing();
    void addsawPlate(SawPlate* saw);
    void CallSpeedChangeOnly();
    void CallSetTriangSizeOnly();
    void SpeedChange(SawPlate* saw);
    void SetTriangSize(SawPlate* saw);
    void SetTeethYellow();
    void SetTeethNormal();
    void SetTeethAlpha(float _alp);
    void OnEditorBtnClick();

    void Awake() override;
    void Deserialize(platform::FieldReader& fields) override;
};
