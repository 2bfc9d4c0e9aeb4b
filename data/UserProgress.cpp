// Saved progress of the player ("UserData"), of the buff slots ("TimeBuffs") and of the
// achievements ("AchievementsData"), or what a new player starts with.
#include <limits>
#include <set>

#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/ProgressJson.h"
#include "data/SavedFieldReader.h"
#include "data/SavedJson.h"
#include "store/Prefs.h"

using platform::BigInteger;

namespace {

// These ids are also the keys into _worldAchievementsDatas and AchievementsUnitStr. Their order is
// the order in which missing rows are appended.
constexpr const char* kAchievementKinds[] = {"Curshed",      "TapAndBreak", "GatherIncome",
                                             "LifeTimeCash", "TimeInApp",   "BoostTime"};
// Parallel to the pointer array in Counter: entry i is the JSON key of counter i, so the two must
// change together.
constexpr const char* kCounterKeys[] = {"_CurshedNum",   "_TapAndBreak", "_GatherIncome",
                                        "_LifeTimeCash", "_TimeInApp",   "_BoostTime"};

// Level L needs 52.5 x 1.35^(L-1) cash of experience; by level 10000 that has thousands of
// digits, so a higher level cannot come from play.
constexpr int kMaxPlayerLevel = 10000;
constexpr float kMaxDiamonds = 1e9f;
// The fast-cash cool-down is set to two hours and then counts down, below zero while the app
// is away; the buff slots likewise. Nothing runs longer than ten years.
constexpr std::int64_t kFastCashLongest = 7200;
// Comes to 315,360,000 seconds.
constexpr std::int64_t kLongestBuff = 10LL * 365 * 24 * 3600;
// Half of the lowest 64-bit value, so a timer that has run far below zero still loads and can be
// counted down further without overflowing.
constexpr std::int64_t kFarPast = std::numeric_limits<std::int64_t>::min() / 2;
constexpr int kMaxIntCounter = std::numeric_limits<int>::max();
constexpr int kMaxMultiplier = 1000000;
// The dashboard has five steps (0 to 4) and the truck five loads (1 to 5).
constexpr int kMaxBuffLevel = 5;
constexpr int kMaxReward = 1000000;

// The pointer leads into `p`, so writing through it changes that struct. The index is not checked
// and must be 0 to 5.
BigInteger* Counter(AchievementBuriedPoint& p, int i) {
    BigInteger* counters[] = {&p._CurshedNum,   &p._TapAndBreak, &p._GatherIncome,
                              &p._LifeTimeCash, &p._TimeInApp,   &p._BoostTime};
    return counters[i];
}

}  // namespace

// Resets the progress in memory, and with `writeNow` also stores and commits it. With
// `startTutorial` the stored text comes from the separate first-run form instead of the current
// values.
void DBManager::FirstRunUserData(bool startTutorial, bool writeNow) {
    using G = GameDataUtils;
    G::_currentMoney = BigInteger(200000);  // 200 cash
    G::_collectMoney = BigInteger(0);
    G::_currentExp = BigInteger(0);
    G::_currentLevel = 1;
    G::set_currentDiamond(0);
    G::IsinGuidance = startTutorial;
    G::isHasGuidedScore = false;
    G::isGuidedScoreClose = 0;
    G::CountTimeToColdDownTime = 0;
    // Amounts here hold 1000 units to one cash, so this is the 52.5 cash that level 1 needs.
    G::_currentLevelMaxExp = BigInteger(52500);
    G::unitlength = 0;
    G::randomFreetime = 0;
    G::isLevelMode = false;
    G::FastCashCD = 0;
    G::_achievementBuriedPoint = {0, 0, 0, 0, 0, 0};
    if (!writeNow) return;
    // Written straight to the store: the tutorial that now runs would skip KeyStoreCustom.
    platform::Prefs::SetString(
        "UserData", startTutorial ? ProgressJson::FirstRunUserData() : ProgressJson::UserData());
    CommitNow("the first-run progress");
}

// Reads every field into locals and assigns the game's values only if none failed, so a save with
// one bad field is never half applied. An absent save and a damaged one both end in the first-run
// state, the damaged one after being set aside.
void DBManager::LoadUserData() {
    using G = GameDataUtils;
    const std::string key = "UserData";
    SavedJson saved = SavedJson::Read(key, false);
    if (saved.state == SavedJson::State::Present) {
        SavedFieldReader r(key);
        const auto& o = saved.value;
        auto money = r.Amount(o, "_currentMoney", "", false);
        auto collect = r.Amount(o, "_collectMoney", "", false);
        auto exp = r.Amount(o, "_currentExp", "", false, "0");
        auto level = r.Int(o, "_currentLevel", "", 1, kMaxPlayerLevel, 1);
        auto maxExp = r.Amount(o, "_currentLevelMaxExp", "", true, "52500");
        auto diamonds = r.Float(o, "_currentDiamond", "", 0, kMaxDiamonds);
        auto fastCash = r.Integer(o, "FastCashCD", "", kFarPast, kFastCashLongest);
        auto rated = r.Bool(o, "isHasGuidedScore", "", false);
        auto ratingClosed = r.Int(o, "isGuidedScoreClose", "", 0, kMaxIntCounter, 0);
        auto coolDowns = r.Int(o, "CountTimeToColdDownTime", "", 0, kMaxIntCounter, 0);
        auto freeOffers = r.Int(o, "randomFreetime", "", 0, kMaxIntCounter, 0);
        auto levelMode = r.Bool(o, "isLevelMode", "", false);
        // Stays empty when the save lacks the key, and IsinGuidance then keeps the value it
        // already has.
        std::optional<bool> tutorial;
        if (o.is_object() && o.contains("IsinGuidance")) tutorial = r.Bool(o, "IsinGuidance", "");
        AchievementBuriedPoint counters;
        // Collected in a local struct, so counters read before a failure are dropped together with
        // the rest of the save.
        if (const auto* j = r.Object(o, "jachievement", ""))
            for (int i = 0; i < 6 && r.ok(); ++i)
                if (auto c = r.Amount(*j, kCounterKeys[i], "\"jachievement\"", false))
                    *Counter(counters, i) = *c;
        // The dereferences below rely on each optional holding a value as long as the reader has
        // no problem.
        if (r.ok()) {
            G::_currentMoney = *money;
            G::_collectMoney = *collect;
            G::_currentExp = *exp;
            G::_currentLevel = *level;
            G::_currentLevelMaxExp = *maxExp;
            G::set_currentDiamond(*diamonds);
            G::FastCashCD = *fastCash;
            G::isHasGuidedScore = *rated;
            G::isGuidedScoreClose = *ratingClosed;
            G::CountTimeToColdDownTime = *coolDowns;
            G::randomFreetime = *freeOffers;
            G::isLevelMode = *levelMode;
            if (tutorial) G::IsinGuidance = *tutorial;
            // Worked out from the level's maximum rather than read from the save, so it has to
            // follow the assignment of _currentLevelMaxExp.
            G::unitlength = G::getBigIntegerIndex(G::_currentLevelMaxExp);
            G::_achievementBuriedPoint = counters;
            return;
        }
        // A save that parses but holds a bad field is treated from here on like one that could not
        // be read, with the reader's problem as the reason.
        saved = {SavedJson::State::Damaged, {}, r.problem()};
    }
    // No commit is needed at this point, because FirstRunUserData below runs with `writeNow` set
    // and ends in CommitNow.
    if (saved.state == SavedJson::State::Damaged)
        SetDamagedAside(key, saved.problem, /*commit=*/false);
    // The tutorial begins by buying the first vehicle kind from 200 cash; a player who owns
    // vehicles could be unable to, and no progress is saved while it runs. On a first run no
    // vehicle rows are saved yet, so the tutorial starts as it always has.
    bool ownsVehicles = false;
    // The vehicle rows must be loaded before this method runs; with the list still empty, an owner
    // of vehicles would be sent into the tutorial.
    for (const OptionData& row : G::_ballOptionData)
        ownsVehicles |= row.IsUpgrades;
    FirstRunUserData(!ownsVehicles, true);
}

// The slots are cleared first and replaced only when each entry read has passed, so an absent or
// damaged save leaves them all cleared.
void DBManager::loadTimeBuffs() {
    using G = GameDataUtils;
    const std::string key = "TimeBuffs";
    G::_AllBuffsList = {};
    SavedJson saved = SavedJson::Read(key, true);
    if (saved.state == SavedJson::State::Present) {
        SavedFieldReader r(key);
        // A saved list shorter than this array leaves the remaining slots at their defaults.
        GameDataUtils::BuffSlots slots{};
        const auto& list = saved.value;
        // The save always holds six slots; anything after the sixth is ignored.
        for (std::size_t i = 0; i < list.size() && i < slots.size() && r.ok(); ++i) {
            const auto& o = list[i];
            const std::string where = "[" + std::to_string(i) + "]";
            auto id = r.TextOrNull(o, "StrID", where, 64);
            auto multi = r.Int(o, "Multi", where, 0, kMaxMultiplier);
            auto duration = r.Integer(o, "duration", where, kFarPast, kLongestBuff);
            auto permanent = r.Bool(o, "isPermanent", where);
            auto level = r.Int(o, "mlevel", where, 0, kMaxBuffLevel, 0);
            // Leaves before the dereferences below, since a failed read may have left one of these
            // optionals empty.
            if (!r.ok()) break;
            slots[i] = BaseBuff{*duration, *id, *multi, *permanent, *level};
        }
        if (r.ok()) {
            G::_AllBuffsList = slots;
            return;
        }
        saved = {SavedJson::State::Damaged, {}, r.problem()};
    }
    // Unlike in LoadUserData, no replacement is written here; the slots cleared at the top simply
    // stand.
    if (saved.state == SavedJson::State::Damaged) SetDamagedAside(key, saved.problem);
}

// Appends a level 0 row for each kind that has none yet. That covers both a new player, who gets
// every kind with a ladder, and a save that lacks some kinds. The achievement ladders must be
// loaded first.
void DBManager::NewPlayerAchievementRows() {
    for (const char* kind : kAchievementKinds) {
        bool present = false;
        for (const auto& row : GameDataUtils::_currentAchievementsDatas)
            present |= row._StrID == kind;
        if (present) continue;
        // For a kind the table lacks, operator[] gives an empty ladder, and the check on the next
        // line then skips that kind.
        const WorldAchievementsData& ladder = GameDataUtils::_worldAchievementsDatas[kind];
        if (ladder.ReworldNum.empty()) continue;
        // Parsed once and used for both rows, so the text in one and the amount in the other are
        // the same number.
        BigInteger target = GameDataUtils::GetBigIntegerInString(ladder.TargetNum.front());
        AchievementOptionData row;
        row._StrID = kind;
        row._reworldNum = ladder.ReworldNum.front();
        row._targetNum = target.ToString();
        row._unitStr = AchievementsUnitStr[kind];
        // Both lists grow in the same step, as in LoadAchievementsProgress, so a kind keeps the
        // same position in each.
        GameDataUtils::_achievementsData.push_back(row);
        GameDataUtils::_currentAchievementsDatas.push_back(
            {kind, 0, ladder.ReworldNum.front(), target});
    }
}

// Appends without clearing, so both achievement lists have to be empty when this runs. Saved rows
// are gathered locally and published only after the whole list has passed.
void DBManager::LoadAchievementsProgress() {
    const std::string key = "AchievementsData";
    SavedJson saved = SavedJson::Read(key, true);
    if (saved.state == SavedJson::State::Present) {
        SavedFieldReader r(key);
        std::vector<CurrentAchievementData> rows;
        std::set<std::string> seen;
        const auto& list = saved.value;
        for (std::size_t i = 0; i < list.size() && r.ok(); ++i) {
            const auto& o = list[i];
            const std::string where = "[" + std::to_string(i) + "]";
            auto id = r.Text(o, "_StrID", where, 64);
            if (!r.ok()) break;
            // Uses find rather than operator[], so an unknown id is reported instead of adding an
            // empty ladder to the table.
            auto ladder = GameDataUtils::_worldAchievementsDatas.find(*id);
            if (ladder == GameDataUtils::_worldAchievementsDatas.end()) {
                r.Fail(where, "\"_StrID\" is not an achievement of the game: \"" + *id + "\"");
                break;
            }
            // The second member of insert's result is false when the id was already in the set,
            // which catches a repeated kind before its row is built.
            if (!seen.insert(*id).second) {
                r.Fail(where, "\"_StrID\" \"" + *id + "\" is saved twice");
                break;
            }
            // The level may equal the number of ladder steps: with 5 steps, 0 to 5 pass, and 5 is
            // one past the last index. Code that indexes the ladder by level has to allow for
            // that.
            const int levels = static_cast<int>(ladder->second.ReworldNum.size());
            auto level = r.Int(o, "_mLevel", where, 0, levels);
            auto reward = r.Int(o, "_reworldNum", where, 0, kMaxReward);
            auto target = r.Amount(o, "_targetNum", where, false, "0", /*emptyIsFallback=*/true);
            if (!r.ok()) break;
            rows.push_back({*id, *level, *reward, *target});
        }
        // A bad entry at index 3 also discards entries 0 to 2, because nothing has reached the
        // shared lists yet.
        if (r.ok()) {
            for (const CurrentAchievementData& row : rows) {
                AchievementOptionData option;
                option._StrID = row._StrID;
                option._reworldNum = row._reworldNum;
                option._targetNum = row._targetNum.ToString();
                option._unitStr = AchievementsUnitStr[row._StrID];
                GameDataUtils::_achievementsData.push_back(option);
                GameDataUtils::_currentAchievementsDatas.push_back(row);
            }
            NewPlayerAchievementRows();  // kinds missing from this save start at level 0
            return;
        }
        saved = {SavedJson::State::Damaged, {}, r.problem()};
    }
    // A damaged save has added no rows, so the call below starts the kinds from level 0.
    if (saved.state == SavedJson::State::Damaged) SetDamagedAside(key, saved.problem);
    NewPlayerAchievementRows();
}
