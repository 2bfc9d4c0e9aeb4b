// The boost list of the boost tab: one row per offer of the "Boost" table, each with its picture
// by position (the clocks of the fast cash, the gems, the multiplier badges), re-bound on
// "UpdataBootScrollItem".
#pragma once

#include <memory>

#include "data/BallRecords.h"
#include "framework/RecyclingList.h"

namespace platform {
class Sprite;
}

class BoostCustonScrollCtrl : public CommonWorkFlow::BaseController<OptionData> {
  public:
    void Awake() override;
    void Start() override;
    // Row `index` of the list becomes `data` with the picture `sprite`.
    void SetItemData(OptionData data, int index, std::shared_ptr<platform::Sprite> sprite);
    void upScrollItemData();
};
