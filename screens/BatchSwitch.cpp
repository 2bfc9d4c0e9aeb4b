/*
 * Steps one list's purchase batch on with each press and keeps the caption in line with it. The
 * choice itself lives in BatchBuy under the list's key, so this component holds no copy and reads
 * it again for each redraw. A press therefore stores the new choice before it redraws the caption
 * and tells the rows.
 */
#include "screens/BatchSwitch.h"

#include "framework/CEventMonitor.h"
#include "resources/FieldReader.h"
#include "screens/PanelKit.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace panel_kit;

void BatchSwitch::Deserialize(platform::FieldReader& fields) {
    fields.ReadEnum("list", list, {{"Vehicles", BatchList::Vehicles}, {"Parts", BatchList::Parts}});
}

void BatchSwitch::Awake() {
    button_ = GetComponent<platform::Button>();
    caption_ = Child<platform::Text>(gameObject(), "Text", "batch switch");
    if (button_) {
        platform::Ref<BatchSwitch> self(this);
        button_->onClick.AddListener([self] {
            if (BatchSwitch* me = self.get()) me->OnPress();
        });
    }
}

void BatchSwitch::Start() {
    using CommonWorkFlow::CommonFlowEventMonitor;
    using CommonWorkFlow::ListenerDel;
    // MAX is a translated word, so the caption has to be redrawn when the language changes.
    CommonFlowEventMonitor::AddEventListener(
        "UIMainLanguageSetting",
        ListenerDel<CommonWorkFlow::CEventObj>(this, [](BatchSwitch& me) { me.ShowChoice(); }));
    ShowChoice();
}

void BatchSwitch::OnPress() {
    ButtonSound();
    BatchBuy::Choose(list, BatchBuy::Next(BatchBuy::Choice(list)));
    ShowChoice();
    // Each list has its own refresh event; the vehicles' one makes CustonScrollCtrl bind its rows
    // again.
    Send(list == BatchList::Parts ? "UpdataPatrsScrollItem" : "UpdataBallScrollItem");
}

void BatchSwitch::ShowChoice() {
    switch (BatchBuy::Choice(list)) {
        case BatchSize::One:
            SetText(caption_, "\u00d71");
            break;
        case BatchSize::Ten:
            SetText(caption_, "\u00d710");
            break;
        case BatchSize::Max:
            SetText(caption_, Word("MAX"));
            break;
    }
}
