// Where the main screen's money flights end.
#include "screens/UIMainFactory.h"
#include "ui/RectTransform.h"

void UIMainFactory::SetFlightEnds() {
    endDiamondPos = {-2.9f, 6.27f};
    endCoinPos = {-1.13f, 4.9f};
    // Right to left the cash and diamond counters stand mirrored about the screen's middle.
    auto* screen = dynamic_cast<platform::RectTransform*>(transform());
    if (!screen || !screen->readsRightToLeft()) return;
    const auto corners = screen->GetWorldCorners();
    const float middle = (corners[0].x + corners[2].x) * 0.5f;
    endDiamondPos.x = 2 * middle - endDiamondPos.x;
    endCoinPos.x = 2 * middle - endCoinPos.x;
}
