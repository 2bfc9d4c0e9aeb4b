/*
 * Plays the game's own purchase calls in a memory store until the player owns everything, then
 * copies the saved keys into a plain Save that can be written to other stores. The result is built
 * once, on the first TheSave() call. Prefs is one store shared by the whole program, and building,
 * PutInMemory and WriteToFolder each switch it, so TheSave() has to come before the store a caller
 * wants to keep.
 */
#include "late-game/LateGame.h"

#include <system_error>

#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "factory/PlayerPrompts.h"
#include "harness/GameHarness.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

namespace late_game {

namespace {

// 10^60 in thousandths, which is 10^57 cash units.
platform::BigInteger Plenty() {
    return *platform::BigInteger::Parse("1" + std::string(60, '0'));
}

// Row k of the option list is matched with row k of the parts table. An empty list gives false, so
// tables that were not loaded do not pass as a finished player.
bool EveryPartAtTop() {
    const auto& rows = GameDataUtils::_PartsOptionData;
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k]._mPromotionLevel < GameDataUtils::_worldPartsDatas[k].LvMax) return false;
    return !rows.empty();
}

Save Make() {
    Save save;
    platform::Prefs::UseMemory();
    {
        GameHarness game(GameHarness::Options{.keepPrefs = true});
        if (!game.BootToFactory()) {
            save.error = "the game did not reach the factory";
            return save;
        }
        GameDataUtils::IsinGuidance = false;
        const auto kinds = static_cast<int>(GameDataUtils::_ballOptionData.size());
        for (int kind = 0; kind < kinds; ++kind) {
            // Refilled before every purchase, so what earlier ones cost cannot make this one fail.
            GameDataUtils::_currentMoney = Plenty();
            MapRoot::_instance->BuyOrUpgrateItemBall(kind, false);
        }
        const auto parts = static_cast<int>(GameDataUtils::_PartsOptionData.size());
        // Each round tries one purchase for every part. The cap of 1000 rounds ends the loop if
        // some part never reaches its top, and the check below then reports it.
        for (int round = 0; round < 1000 && !EveryPartAtTop(); ++round)
            for (int part = 0; part < parts; ++part) {
                GameDataUtils::_currentMoney = Plenty();
                MapRoot::_instance->BuyOrUpgrateItemParts(part, false);
            }
        // The purchases draw on the balance, so it is filled again for the save to hold the full
        // amount.
        GameDataUtils::_currentMoney = Plenty();
        if (kinds != 15 || !EveryPartAtTop()) {
            save.error = "not every vehicle kind is owned or not every part is at its top";
            return save;
        }
        // Must run while the game is still up; the harness is destroyed at the end of this block,
        // before the keys are read.
        if (!SDKSupervisorDemo::_ins || !SDKSupervisorDemo::_ins->SaveProgress()) {
            save.error = "the game did not save";
            return save;
        }
    }
    // Text is asked for first, and a key whose text comes back empty is recorded as a number.
    for (const std::string& key : platform::Prefs::Keys()) {
        std::string text = platform::Prefs::GetString(key);
        if (text.empty())
            save.numbers[key] = platform::Prefs::GetFloat(key);
        else
            save.texts[key] = std::move(text);
    }
    // A player this far has long accepted the agreement: a window opened on this save shows
    // the line, not the agreement over it.
    save.texts[PlayerPrompts::kAgreementKey] = "1";
    platform::Prefs::UseMemory();
    return save;
}

void Put(const Save& save) {
    for (const auto& [key, value] : save.texts)
        platform::Prefs::SetString(key, value);
    for (const auto& [key, value] : save.numbers)
        platform::Prefs::SetFloat(key, value);
}

}  // namespace

// A failed attempt is kept as well, so callers check error and calling again does not retry.
const Save& TheSave() {
    static const Save save = Make();
    return save;
}

void PutInMemory(const Save& save) {
    platform::Prefs::UseMemory();
    Put(save);
}

bool WriteToFolder(const Save& save, const std::filesystem::path& dir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The -wal and -shm files are SQLite's companions to the database. They go with it before the
    // store is opened, since an old log must not be paired with a new database.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(dir / (std::string("scrapline.db") + suffix), ec);
    platform::Prefs::Open(dir / "scrapline.db");
    Put(save);
    const bool ok = platform::Prefs::Save();
    // The error text is fetched before Close(), while the store that holds it is still open.
    if (!ok && error)
        *error = platform::Prefs::store() ? platform::Prefs::store()->LastError() : "no store";
    platform::Prefs::Close();
    return ok;
}

}  // namespace late_game
