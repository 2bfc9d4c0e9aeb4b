// The vehicle list of the vehicle tab: one row per kind, re-bound whenever a purchase changes
// the rows.
#pragma once

#include "data/BallRecords.h"
#include "framework/RecyclingList.h"

namespace platform {
class Image;
}

class CustonScrollCtrl : public CommonWorkFlow::BaseController<OptionData> {
  public:
    void Awake() override;
    void Start() override;
    // The face of the first live row's buy button, for the tutorial.
    platform::Image* GetGuidanceImage() const;
};
