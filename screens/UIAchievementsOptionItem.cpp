/*
 * Shows one achievement in a recycled row and collects its reward. UpdateContent binds a record
 * and chooses the look of both buttons; a press goes through Press to the static Collect, either
 * at once or from the video's callback. Collect works on the shared stores by id and level and
 * never on the row, because the row may show another achievement by the time a video ends. After a
 * successful collection the diamonds fly, the map checks its achievements again and the list is
 * told to re-bind.
 */
#include "screens/UIAchievementsOptionItem.h"

#include "anim/Animation.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "screens/PanelKit.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using namespace panel_kit;
using platform::BigInteger;

namespace {

constexpr const char* kRow = "achievement row";

// The store's index of achievement `id`; -1 when there is none.
int IndexOf(const std::string& id) {
    // The index found here is also used for _achievementsData, so both lists must keep the same
    // order.
    const auto& rows = GameDataUtils::_currentAchievementsDatas;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]._StrID == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

int UIAchievementsOptionItem::AchievementNumber(const std::string& id) {
    static const char* const kIds[] = {"Curshed",      "TapAndBreak", "GatherIncome",
                                       "LifeTimeCash", "TimeInApp",   "BoostTime"};
    // The number is the position in the table plus one: "GatherIncome" is third and gives 3.
    // Reordering the table would change the names of the design events.
    for (int n = 0; n < 6; ++n)
        if (id == kIds[n]) return n + 1;
    return 0;
}

std::string UIAchievementsOptionItem::ProgressText(const AchievementOptionData& row) {
    if (row.isMAX) return Word("MAX");
    const BigInteger* counter = MapRoot::AchievementCounter(row._StrID);
    // A missing counter counts as zero, and so does a target that cannot be parsed, so the text is
    // still built.
    const BigInteger count = counter ? *counter : BigInteger(0);
    // Targets are stored in plain numbers and brought to thousandths here. A count of 12 against a
    // target of 50 is formatted from 12000 and 50000; a lifetime cash target of 1000 becomes
    // 1000000, on the same scale as its counter.
    const BigInteger target =
        GameDataUtils::TryGetBigIntegerInString(row._targetNum).value_or(BigInteger(0)) *
        BigInteger(1000);
    std::string text;
    // Lifetime cash is counted in thousandths already, the others in plain numbers.
    if (row._StrID == "LifeTimeCash")
        text = "$" + GameDataUtils::getUnitOnePointString(count, 1) + "/$" +
               GameDataUtils::getUnitOnePointString(target, 1);
    else
        text = GameDataUtils::getUnitOnePointString(count * BigInteger(1000), 0) + "/" +
               GameDataUtils::getUnitOnePointString(target, 0);
    const std::string unit = row._unitStr.empty() ? "" : Word(row._unitStr);
    return unit.empty() ? text : text + " " + unit;
}

// Everything is checked before anything is written, so a refusal leaves levels, rows and diamonds
// as they were.
bool UIAchievementsOptionItem::Collect(const std::string& id, int level, int diamonds) {
    const int i = IndexOf(id);
    const auto ladder = GameDataUtils::_worldAchievementsDatas.find(id);
    if (i < 0 || ladder == GameDataUtils::_worldAchievementsDatas.end()) return false;
    const auto index = static_cast<std::size_t>(i);
    CurrentAchievementData current = GameDataUtils::_currentAchievementsDatas[index];
    AchievementOptionData row = GameDataUtils::_achievementsData[index];
    const BigInteger* counter = MapRoot::AchievementCounter(id);
    // The level test makes a repeated request harmless: the first collection raises _mLevel, so a
    // second one for the old level is refused. The goal is compared again because the caller's row
    // may be out of date.
    if (current._mLevel != level || row.isMAX || !counter ||
        *counter < MapRoot::AchievementGoal(id, current._targetNum))
        return false;
    const WorldAchievementsData& steps = ladder->second;
    const int n = static_cast<int>(steps.ReworldNum.size());
    // With five steps (n = 5), collecting level 2 gives next = 3: step 3 is shown and the ladder
    // goes on. Collecting level 3 gives next = 4, the last step, and the row becomes MAX.
    const int next = current._mLevel + 1;
    // The last level has no reward of its own: reaching it is the end of the ladder.
    const int step = next < n - 1 ? next : n - 1;
    const auto s = static_cast<std::size_t>(step);
    const BigInteger target =
        GameDataUtils::TryGetBigIntegerInString(steps.TargetNum[s]).value_or(BigInteger(0));
    row.isMAX = next >= n - 1;
    row._reworldNum = steps.ReworldNum[s];
    row._targetNum = target.ToString();
    // The counter is not reduced by collecting, so a high count can make the next level
    // collectable straight away.
    row.canGather = !row.isMAX && *counter >= MapRoot::AchievementGoal(id, target);
    // Both stores are written together: the first holds the level that Collect checks, the second
    // the record that the list shows.
    GameDataUtils::_currentAchievementsDatas[index] = {id, next, row._reworldNum, target};
    GameDataUtils::_achievementsData[index] = row;
    GameDataUtils::set_currentDiamond(GameDataUtils::_currentDiamond() +
                                      static_cast<float>(diamonds));
    return true;
}

// ---- The row ----------------------------------------------------------------------------

void UIAchievementsOptionItem::Awake() {
    BaseCell::Awake();
    platform::GameObject* root = gameObject();
    _mainTitle = Child<platform::Text>(root, "Panel/Text_Title", kRow);
    _textAchieve = Child<platform::Text>(root, "Panel/Text_Achieve", kRow);
    _rewardText = Child<platform::Text>(root, "Panel/Reward/Text", kRow);
    PanelDiamondImage = Child<platform::Image>(root, "Panel/Reward/Image", kRow);
    _normalBtn = Child<platform::Button>(root, "Button_Gather", kRow);
    _normalBtnAnim = Child<platform::Animation>(root, "Button_Gather", kRow);
    _normalBtnText = Child<platform::Text>(root, "Button_Gather/Text", kRow);
    _normalBtnImgae = Child<platform::Image>(root, "Button_Gather/Image", kRow);
    _doubleBtn = Child<platform::Button>(root, "Button_Double", kRow);
    _doubleBtnAnim = Child<platform::Animation>(root, "Button_Double", kRow);
    _doubleBtnText = Child<platform::Text>(root, "Button_Double/Text", kRow);
    _doubleBtnImage = Child<platform::Image>(root, "Button_Double/Image", kRow);
    _doubleBtnImage2 = Child<platform::Image>(root, "Button_Double/Image (1)", kRow);
    cEvent = CommonWorkFlow::CEventObj();
    // The handlers go through a Ref, so a click that arrives after the row is destroyed is
    // dropped.
    platform::Ref<UIAchievementsOptionItem> self(this);
    if (_normalBtn)
        _normalBtn->onClick.AddListener([self] {
            if (auto* me = self.get()) me->onNormalClick();
        });
    if (_doubleBtn)
        _doubleBtn->onClick.AddListener([self] {
            if (auto* me = self.get()) me->onDoubleClick();
        });
}

void UIAchievementsOptionItem::OnEnable() {
    _strGather = Word("Gather");
    _strLoading = Word("Loading...");
}

// A recycled row still carries the look of its last record, so every path sets captions, reward
// and both buttons anew.
void UIAchievementsOptionItem::UpdateContent(AchievementOptionData item) {
    _CurrentItem = item;
    _strGather = Word("Gather");
    _strLoading = Word("Loading...");
    const auto& names = GameDataUtils::_languageInfor.Achievements;
    const auto name = names.find(item._StrID);
    // An achievement without a translated name is shown by its id.
    SetText(_mainTitle, name != names.end() ? name->second : item._StrID);
    aplaceID = AchievementNumber(item._StrID);
    SetText(_textAchieve, ProgressText(item));
    // This caption stays when the button is grey; only a collectable row with a ready video
    // replaces it below with the "X5" one.
    SetText(_doubleBtnText, item.isMAX ? Word("MAX") : _strLoading);
    SetText(_rewardText, std::to_string(item._reworldNum));
    // The last level pays nothing more: its reward is not shown.
    if (PanelDiamondImage)
        if (platform::Transform* reward = PanelDiamondImage->transform()->parent())
            reward->gameObject()->SetActive(!item.isMAX);
    SetText(_normalBtnText, _strGather);
    const bool collectable = item.canGather && !item.isMAX;
    if (!collectable) {
        // The button's own image is greyed along with its icon, and is looked up only if the
        // button was found.
        Grey(_normalBtn, _normalBtnText,
             {_normalBtnImgae, _normalBtn ? _normalBtn->GetComponent<platform::Image>() : nullptr});
        Grey(_doubleBtn, _doubleBtnText, {_doubleBtnImage, _doubleBtnImage2});
        return;
    }
    Ungrey(_normalBtn, _normalBtnText,
           {_normalBtnImgae, _normalBtn ? _normalBtn->GetComponent<platform::Image>() : nullptr});
    if (VideoReady()) {
        Ungrey(_doubleBtn, _doubleBtnText, {_doubleBtnImage, _doubleBtnImage2});
        SetText(_doubleBtnText, _strGather + " X5");
    } else {
        Grey(_doubleBtn, _doubleBtnText, {_doubleBtnImage, _doubleBtnImage2});
    }
}

void UIAchievementsOptionItem::onNormalClick() {
    Press(1);
}

void UIAchievementsOptionItem::onDoubleClick() {
    Press(kVideoFactor);
}

void UIAchievementsOptionItem::Press(int factor) {
    // The guard belongs to the row and covers both buttons, so pressing one right after the other
    // within the half second counts once.
    if (isClick) return;
    isClick = true;
    if (auto* s = Scheduler())
        s->Schedule(
            this, [](UIAchievementsOptionItem& me) { me.isClick = false; }, kPressGuardSeconds, "");
    ButtonSound();
    Design("Achieve" + std::to_string(aplaceID) + (factor == 1 ? "_x1Click" : "_x2Click"));
    Play(factor == 1 ? _normalBtnAnim : _doubleBtnAnim);
    // At MAX a press still gives its sound, event and animation, but pays nothing.
    if (_CurrentItem.isMAX) return;
    const int reward = _CurrentItem._reworldNum;
    if (factor == 1) {
        AddDiamond(reward);
        return;
    }
    if (!SDKSupervisorDemo::_ins) return;
    // The reward pays the level the video was asked for, wherever the list has scrolled.
    const std::string id = _CurrentItem._StrID;
    const int i = IndexOf(id);
    if (i < 0) return;
    // The level is read from the store at the press, not when the video ends; Collect can then
    // tell whether it was collected in between.
    const int level = GameDataUtils::_currentAchievementsDatas[static_cast<std::size_t>(i)]._mLevel;
    const int number = aplaceID;
    platform::Ref<UIAchievementsOptionItem> self(this);
    // Id, level, reward and number are captured by value, since _CurrentItem and aplaceID may
    // belong to another achievement by then. The row itself is needed only for the animation, so
    // the payment goes through even if it is gone.
    SDKSupervisorDemo::_ins->ShowADS(
        SDKSupervisorDemo::kRewardedVideo, kVideoPlace, [self, id, level, reward, number] {
            if (!Collect(id, level, reward * kVideoFactor)) {
                platform::Log::Warning("a video's reward for the achievement \"" + id +
                                       "\" came after its level was collected; nothing paid");
                return;
            }
            Design("Achieve" + std::to_string(number) + "_x2Click_Ads", {"2"});
            if (auto* me = self.get()) me->FlyDiamonds();
            // The map's check comes before the refresh event, so the list re-binds with the result
            // of the check.
            if (MapRoot* map = Map()) map->CheckAchievementState();
            Send("UpGentext");
            Send("UpdataAchievementsScrollItem");
        });
}

void UIAchievementsOptionItem::AddDiamond(int diamonds) {
    const std::string id = _CurrentItem._StrID;
    const int i = IndexOf(id);
    if (i < 0) return;
    // The level is read just before the collection, so here Collect refuses only for MAX, a
    // missing counter or ladder, or a goal not reached.
    const int level = GameDataUtils::_currentAchievementsDatas[static_cast<std::size_t>(i)]._mLevel;
    if (!Collect(id, level, diamonds)) return;
    FlyDiamonds();
    if (MapRoot* map = Map()) map->CheckAchievementState();
    Send("UpGentext");
    Send("UpdataAchievementsScrollItem");
}

void UIAchievementsOptionItem::FlyDiamonds() {
    if (PanelDiamondImage) {
        const platform::Vec3 p = PanelDiamondImage->transform()->position();
        // The diamonds start at the reward's icon; without an icon the event keeps the start
        // position it had.
        cEvent.StartPos = {p.x, p.y};
    }
    cEvent.GatherTypeAnim = 1;
    Send("ShowCoinAnimation", &cEvent);
}
