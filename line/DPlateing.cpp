/*
 * Applies one set of values (radius, speed, tooth size and tooth count) to a pair of saw plates.
 * Awake looks the plates up among the children, addsawPlate pushes every value to one plate, and
 * the methods ending in Only push a single value that has already been changed here. Either plate
 * may be missing, and a null one is skipped.
 */
#include "line/DPlateing.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "line/SawPlate.h"
#include "resources/FieldReader.h"

void DPlateing::Deserialize(platform::FieldReader& f) {
    f.Read("Radio", Radio);
    f.Read("Speed", Speed);
    f.Read("teethSize", teethSize);
    f.Read("teethNum", teethNum);
    f.Read("divisionPoint", _DPlateingDivisionPoint);
}

void DPlateing::Awake() {
    if (platform::Transform* l = transform()->Find("SawPlateL"))
        sawPlate0 = l->gameObject()->GetComponent<SawPlate>();
    if (platform::Transform* r = transform()->Find("SawPlateR"))
        sawPlate1 = r->gameObject()->GetComponent<SawPlate>();
}

void DPlateing::addsawPlate(SawPlate* saw) {
    if (!saw) return;
    saw->radio = Radio;
    saw->OnSawPlateRadioChange();
    saw->AddJourney = Speed;
    // The offset and both scales grow with the radius: at 0.9 the plate sits 0.95 from the centre
    // with scales 1.1 and 1.5, and at 1.8 all three double. The right plate takes the negative
    // side.
    float x = Radio * 0.95f / 0.9f;
    saw->transform()->set_localPosition({saw->isRight ? -x : x, 0, 0});
    float back = Radio * 1.1f / 0.9f, track = Radio * 1.5f / 0.9f;
    if (saw->_mBlackPlace) saw->_mBlackPlace->set_localScale({back, back, back});
    if (saw->TrackObj) saw->TrackObj->set_localScale({track, track, track});
    saw->SetTriangNumb(teethNum);
    saw->SetTrianglocalScale(teethSize);
}

void DPlateing::OnSetingDPlateing() {
    addsawPlate(sawPlate0);
    addsawPlate(sawPlate1);
    // Entry 3 must exist by now, so the buff list has to be filled before this runs.
    const BaseBuff& sp = GameDataUtils::_AllBuffsList[3];
    if (sp.duration > 0 && (sp.StrID == "SpOutPut" || sp.StrID == "Firepower")) {
        SetTeethAlpha(1);
        SetTeethYellow();
    }
}

void DPlateing::CallSpeedChangeOnly() {
    SpeedChange(sawPlate0);
    SpeedChange(sawPlate1);
}

void DPlateing::CallSetTriangSizeOnly() {
    SetTriangSize(sawPlate0);
    SetTriangSize(sawPlate1);
}

void DPlateing::SpeedChange(SawPlate* saw) {
    if (saw) saw->AddJourney = Speed;
}

void DPlateing::SetTriangSize(SawPlate* saw) {
    if (saw) saw->SetTrianglocalScale(teethSize);
}

void DPlateing::SetTeethYellow() {
    for (SawPlate* s : {sawPlate0, sawPlate1})
        if (s) s->SetTrianglocalColorYellow();
}

void DPlateing::SetTeethNormal() {
    for (SawPlate* s : {sawPlate0, sawPlate1})
        if (s) s->SetTrianglocalColorNormal();
}

void DPlateing::SetTeethAlpha(float a) {
    for (SawPlate* s : {sawPlate0, sawPlate1})
        if (s) s->SetTrianglocalColorAlpha(a);
}

// Pushes the values again but, unlike OnSetingDPlateing, neither looks at the buff nor asks for a
// tooth colour.
void DPlateing::OnEditorBtnClick() {
    addsawPlate(sawPlate0);
    addsawPlate(sawPlate1);
}
