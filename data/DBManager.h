// The loader of the game's tables and the keeper of the player's progress. It sits on the
// services object beside the SDK supervisor, which runs StartLoading() during the loading
// screen and SaveData() when the app goes to the background; it saves once more itself when
// the app quits.
//
// Tables ship with the game: one that is missing or cannot be read stops the start, and
// StartLoading() says which table and field in plain words. Progress keys are the player's:
// one that cannot be read is moved aside (see DamagedSave.h), logged with the key and field,
// and replaced by that key's first-run values, while the other keys load as usual.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "data/BallRecords.h"
#include "data/LanguageInfor.h"

class AtlasTextureManage;

// How loading went. When not ok, message() is the text to show the player.
struct LoadReport {
    bool ok = true;
    std::vector<std::string> problems;  // one line per broken table field

    std::string message() const;
};

class DBManager : public platform::Component {
  public:
    // The sprite-atlas cache, taken when loading starts (none in tests without a scene).
    AtlasTextureManage* pTextureManage = nullptr;
    // Achievement kind -> the unit text shown after its progress.
    std::map<std::string, std::string> AchievementsUnitStr;
    // Loading a save only to see whether it can be loaded (an import, a backup): a damaged key
    // is set aside in that save's own store as usual, but nothing is told to the player.
    bool checkingOnly = false;

    // Every loader in the game's order. After a broken table no saved progress is loaded (so
    // none can be lost), and SaveData() refuses to run for the rest of the process.
    LoadReport StartLoading();
    // StartLoading() ran and every table loaded.
    bool loaded() const { return loaded_; }

    // ---- Languages ------------------------------------------------------------------------
    // Takes the stored language code, or on the first run the system language's code.
    void ChooseLanguageFirst();
    // Takes the code of a system-language name ("English", "Dutch", "Chinese", ...).
    void ChooseLanguageFirst(const std::string& _lang);
    // Builds the seven text maps of the current language and stores its code.
    void LoadlanguageInfor();
    // One text map from one array of "Configs/Language", in the current language.
    TextMap Loadinfor(const nlohmann::json& jarr);

    // ---- Tables: each returns false when its table is broken -------------------------------
    bool LoadBigIntIndex();
    bool LoadBallData();
    void LoadWorldBallsSprites();
    bool LoadPartsData();
    bool LoadOtherUIOptions();
    bool LoadRandomEvent();
    bool LoadRandomEventSp();
    bool loadStatisticsData();
    // The achievement ladders, then the saved achievement progress.
    bool loadAchievementsData();
    bool LoadAchievementTargets();
    bool LoadAchievementInfor(const std::string& kind, const nlohmann::json& ladder);

    // ---- Saved progress ---------------------------------------------------------------------
    void LoadLevelData();
    void LoadPartsUserdData();
    void LoadData(const std::string& keyWord, std::vector<OptionData>& outOptionLists,
                  const std::vector<WorldBallData>& inWorldData, int length);
    void LoadUserData();
    void loadTimeBuffs();
    void LoadAchievementsProgress();
    void AddCurrentPartDatas(const OptionData& _opitonData);

    // The key's text as a JSON list (isOldUser) or object (isOldUserJobj); nothing when the
    // key is absent or empty, or holds something else.
    static std::optional<nlohmann::json> isOldUser(std::string_view keyword);
    static std::optional<nlohmann::json> isOldUserJobj(std::string_view keyword);
    // A text resource parsed as a JSON object or list; nothing when it is missing, empty or
    // not of that kind.
    static std::optional<nlohmann::json> DeserializeObjectJsonObject(std::string_view Path);
    static std::optional<nlohmann::json> DeserializeObjectJsonArray(std::string_view Path);

    // Writes `value` under `key` unless the tutorial runs.
    void KeyStoreCustom(std::string_view key, std::string_view value);
    // Writes the five progress keys and commits them as one transaction. Does nothing while
    // the tutorial runs or when loading did not complete. True when the save is on disk.
    bool SaveData();
    void SaveBallData();
    void SavePartsData();
    void SaveUserData();
    void SaveAllBuffsState();
    void SaveAchievementData();

    void OnApplicationQuit() override;

    // Number of rows every machine-parts save and table has: eight parts and two data rows.
    static constexpr int kPartRows = 10;
    static constexpr int kVisibleParts = 8;

  private:
    bool RunTable(bool (DBManager::*loader)());
    void RunProgress(void (DBManager::*loader)());
    // Moves the key's value aside and logs why; with `commit` the move is saved at once.
    void SetDamagedAside(const std::string& key, const std::string& problem, bool commit = true);
    void CommitNow(const std::string& what);
    // Takes a checked table's rows, or records its problems and answers false.
    bool Accept(const class TableReader& table);
    void NewPlayerVehicleRows(std::size_t from);
    void NewPlayerPartRows(std::vector<OptionData>& out, const std::vector<WorldBallData>& world,
                           int length);
    void NewPlayerAchievementRows();
    void FirstRunUserData(bool startTutorial, bool writeNow);

    std::vector<std::string> problems_;
    bool tablesBroken_ = false;
    bool started_ = false;
    bool loaded_ = false;
    bool savesFailing_ = false;
};
