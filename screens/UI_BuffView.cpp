/*
 * Looks up the view's parts by child name and only stores the pointers, so running it again before
 * or after Awake does no more than find them anew.
 */
#include "screens/UI_BuffView.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "screens/ChildLookup.h"
#include "ui/Image.h"
#include "ui/Text.h"

void UI_BuffView::FindParts() {
    _buffItem = gameObject();
    _buffItemMainText = ChildComponent<platform::Text>(transform(), "MultipleText");
    _buffItemTimeText = ChildComponent<platform::Text>(transform(), "Time");
    _itemImage = ChildComponent<platform::Image>(transform(), "Item");
    _itemImagefill = ChildComponent<platform::Image>(transform(), "ImageFill");
}
