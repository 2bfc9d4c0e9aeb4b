/*
 * Carries out the player's export, import and restore requests on the save behind the open
 * settings store. Each request first asks DataDir() for the save's folder, and an empty path ends
 * it in NoSaveFile(). Faults reported by SaveTransfer pass through Refused(), which logs the
 * detail and gives the player a translated text. Both imports meet in ImportCode(). A successful
 * import or restore ends by requesting a game restart, while an export leaves the game running.
 */
#include "factory/SaveToolsInGame.h"

#include "core/Log.h"
#include "data/GameDataUtils.h"
#include "data/SaveTransfer.h"
#include "factory/GameController.h"
#include "factory/GameRestart.h"
#include "host/Clipboard.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

namespace fs = std::filesystem;
using platform::Log;
using platform::Prefs;

namespace SaveToolsInGame {

namespace {

std::string Word(const char* key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

// Maps a fault to the language key of its text. A fault without a case of its own falls to the
// default and reads as unwritable.
const char* FaultText(SaveCode::Fault fault) {
    switch (fault) {
        case SaveCode::Fault::Empty:
            return "SaveCode_Empty";
        case SaveCode::Fault::NotACode:
            return "SaveCode_NotACode";
        case SaveCode::Fault::Newer:
            return "SaveCode_Newer";
        case SaveCode::Fault::Damaged:
            return "SaveCode_Damaged";
        case SaveCode::Fault::Unloadable:
            return "SaveCode_Unloadable";
        default:
            return "SaveCode_Unwritable";
    }
}

// Uses only the outcome's message and fault, so a caller may pass one it filled in itself, as
// ImportFromClipboard() does.
Result Refused(const SaveTransfer::Outcome& out) {
    Log::Warning(out.message);
    return {false, Word(FaultText(out.fault))};
}

Result NoSaveFile() {
    Log::Warning("the save tools need a save file, and this run has none");
    return {false, Word("SaveCode_Unwritable")};
}

Result ImportCode(const std::string& code) {
    const fs::path dir = DataDir();
    if (dir.empty()) return NoSaveFile();
    const SaveTransfer::Outcome out = SaveTransfer::Import(code, dir);
    if (!out.ok) return Refused(out);
    Log::Info(out.message);
    // Requested only once the import has succeeded; a refused code returns above and the game
    // plays on.
    GameRestart::Request();
    return {true, Word("SaveCode_Imported")};
}

}  // namespace

fs::path DataDir() {
    const platform::SettingsStore* store = Prefs::store();
    // A store that is not persistent counts as no store, so callers need to test only for an empty
    // path.
    if (!store || !store->IsPersistent()) return {};
    return store->File().parent_path();
}

Result Export() {
    const fs::path dir = DataDir();
    if (dir.empty()) return NoSaveFile();
    // The progress must be saved before the code is made, or the export would lack what was played
    // since the last save. Without a controller the code is made from what is already stored.
    if (GameController* gc = GameController::_instance) gc->SaveAllProgress();
    const SaveTransfer::Outcome out = SaveTransfer::ExportToFile(dir / SaveTransfer::kCodeFile);
    if (!out.ok) return Refused(out);
    Log::Info(out.message);
    // The file is already written here, so a failing clipboard still counts as success and only
    // changes the text shown.
    const bool copied = platform::Clipboard::SetText(SaveTransfer::CurrentCode());
    std::string text = Word(copied ? "SaveCode_Exported" : "SaveCode_ExportedFileOnly");
    // Puts the file's path in place of the three characters "{0}"; a translation without them is
    // shown as it stands.
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, (dir / SaveTransfer::kCodeFile).string());
    return {true, text};
}

Result ImportFromClipboard() {
    // One byte above the limit leaves room for a code of exactly kMaxCodeBytes. A text that was
    // cut is refused here, so that no partial code reaches the import.
    const auto read = platform::Clipboard::GetText(SaveCode::kMaxCodeBytes + 1);
    if (read.truncated) {
        SaveTransfer::Outcome tooLong;
        tooLong.fault = SaveCode::Fault::NotACode;
        tooLong.message = "the clipboard holds far more text than any save code";
        return Refused(tooLong);
    }
    return ImportCode(read.text);
}

Result ImportFromFile() {
    const fs::path dir = DataDir();
    if (dir.empty()) return NoSaveFile();
    std::string error;
    const std::string code = SaveTransfer::ReadCodeFile(dir / SaveTransfer::kCodeFile, error);
    // The error text, not the returned code, decides whether the read failed; the player is then
    // told which file was looked for.
    if (!error.empty()) {
        Log::Warning("no save code imported: " + error);
        std::string text = Word("SaveCode_NoFile");
        if (auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, (dir / SaveTransfer::kCodeFile).string());
        return {false, text};
    }
    return ImportCode(code);
}

std::vector<SaveBackups::Entry> Backups() {
    const fs::path dir = DataDir();
    return dir.empty() ? std::vector<SaveBackups::Entry>{} : SaveBackups::List(dir);
}

Result Restore(const std::string& name) {
    const fs::path dir = DataDir();
    if (dir.empty()) return NoSaveFile();
    // What the game has not saved yet goes into the backup of the save being replaced.
    if (GameController* gc = GameController::_instance) gc->SaveAllProgress();
    // Copied now because the store is closed before the path is needed to open it again.
    const fs::path file = Prefs::store()->File();
    // If this save fails, nothing has been closed or replaced yet, and the game continues on its
    // current store.
    if (!Prefs::Save()) {
        Log::Warning("no restore: the current save could not be written first");
        return {false, Word("SaveCode_Unwritable")};
    }
    // The database is closed while the backup takes its place, and read again after.
    Prefs::Close();
    const SaveBackups::RestoreResult r = SaveBackups::Restore(dir, name, true);
    // Opened again whether or not the restore succeeded, since after a refusal the game goes on
    // with this store and no restart follows.
    Prefs::Open(file);
    if (!r.ok) {
        Log::Warning(r.message);
        return {false, Word("Backup_Refused")};
    }
    Log::Info(r.message);
    GameRestart::Request();
    return {true, Word("SaveCode_Imported")};
}

}  // namespace SaveToolsInGame
