// The shop list of the shop tab: the free gems for a video, re-bound on "ShopCustonScrollCtrl".
#pragma once

#include <memory>

#include "data/BallRecords.h"
#include "framework/RecyclingList.h"

namespace platform {
class Sprite;
}

class ShopCustonScrollCtrl : public CommonWorkFlow::BaseController<OptionData> {
  public:
    void Awake() override;
    void Start() override;
    void SetItemData(OptionData data, int index, std::shared_ptr<platform::Sprite> sprite);
    void upScrollItemData();
};
