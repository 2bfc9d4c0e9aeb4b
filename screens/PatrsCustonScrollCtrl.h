// The upgrades list of the upgrades tab: one row per visible machine part.
#pragma once

#include <string>

#include "data/BallRecords.h"
#include "framework/RecyclingList.h"

namespace platform {
class Sprite;
}

class PatrsCustonScrollCtrl : public CommonWorkFlow::BaseController<OptionData> {
  public:
    void Awake() override;
    void Start() override;
    void SetItemData(int row, int index, const std::string& sprite);
    // Marks row `itemIndex` as offered (or no longer offered) for a free video upgrade.
    void AppointData(int itemIndex, bool isVedio);
};
