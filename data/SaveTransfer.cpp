/*
 * Moves the saved game between the open settings store and a save code. Export gathers the store's
 * keys into a map, encodes it and swaps the finished file into place. Import runs its checks,
 * writes out pending changes and makes the backup before it edits a single key, so a return up to
 * that point leaves the keys as they were. The edits reach the file only with the last
 * Prefs::Save.
 */
#include "data/SaveTransfer.h"

#include <cmath>
#include <fstream>
#include <limits>

#include "core/SmallFile.h"
#include "data/SaveBackups.h"
#include "data/SaveCheck.h"
#include "data/SaveCode.h"
#include "store/DatabaseAside.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace SaveTransfer {

namespace {

platform::SettingsMap StoreValues() {
    platform::SettingsMap values;
    // NaN stands for "no number here"; 0 could not, as it may be a stored value. A key holding 0
    // gives empty text and 0, so it stays a number; a key holding "" gives empty text and NaN, so
    // it stays text.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const std::string& key : Prefs::Keys()) {
        std::string text = Prefs::GetString(key);
        // A number reads as empty text; an empty text reads as no number.
        if (const float number = Prefs::GetFloat(key, nan); text.empty() && !std::isnan(number))
            values.emplace(key, number);
        else
            values.emplace(key, std::move(text));
    }
    return values;
}

Outcome Fail(std::string message, SaveCode::Fault fault = SaveCode::Fault::Unwritable) {
    Outcome o;
    o.fault = fault;
    o.message = std::move(message);
    return o;
}

}  // namespace

std::string CurrentCode() {
    return SaveCode::Encode(StoreValues());
}

Outcome ExportToFile(const fs::path& file) {
    const std::string code = CurrentCode();
    // The suffix goes on the full name ("save-code.txt.writing"), which keeps both files in one
    // folder, so the rename never has to cross to another drive.
    fs::path temporary = file;
    temporary += ".writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << code << '\n';
        // Closing flushes the buffer, so a full disk shows in the test below. A failed open is
        // caught there too, because the stream stays in its failed state.
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(temporary, ec);
            return Fail("the save code could not be written to " + file.string());
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return Fail("the save code could not be written to " + file.string() + ": " + ec.message());
    }
    Outcome o;
    o.ok = true;
    o.message = "the saved game was exported to " + file.string();
    return o;
}

std::string ReadCodeFile(const fs::path& file, std::string& error) {
    const platform::SmallFile read = platform::ReadSmallFile(file, SaveCode::kMaxCodeBytes);
    error.clear();
    if (read.status == platform::SmallFile::Status::Absent)
        error = "there is no file " + file.string();
    else if (read.status == platform::SmallFile::Status::Failed)
        error = file.string() + " " + read.error;
    return read.text;
}

Outcome Import(std::string_view code, const fs::path& dataDir) {
    const SaveCode::Decoded decoded = SaveCode::Decode(code);
    if (!decoded.ok) return Fail("nothing was imported: " + decoded.problem, decoded.fault);
    if (auto problems = SaveCheck::Problems(decoded.values); !problems.empty())
        return Fail("nothing was imported: the save code holds progress the game cannot load: " +
                        SaveCheck::Describe(problems),
                    SaveCode::Fault::Unloadable);
    platform::SettingsStore* store = Prefs::store();
    if (!store || !store->IsPersistent())
        return Fail("nothing was imported: the saved game cannot be written at the moment");
    // What the game has not saved yet belongs in the backup of the save being replaced.
    if (!Prefs::Save())
        return Fail("nothing was imported: the current save could not be written first: " +
                    store->LastError());
    std::string error;
    auto backup = SaveBackups::Make(dataDir, "before-import", error);
    if (!backup) return Fail("nothing was imported: the current save could not be kept: " + error);

    // Keys the code lacks must go, or the old save would mix with the new one. With A and B in the
    // store and A and C in the code, B is deleted here, then A is overwritten and C added. Encode
    // leaves set-aside keys out, so without the first test they would be deleted as lacking.
    for (const std::string& key : Prefs::Keys())
        if (!platform::IsDamagedAsideKey(key) && !decoded.values.contains(key))
            Prefs::DeleteKey(key);
    for (const auto& [key, value] : decoded.values) {
        if (const auto* text = std::get_if<std::string>(&value))
            Prefs::SetString(key, *text);
        else
            Prefs::SetFloat(key, std::get<float>(value));
    }
    if (!Prefs::Save()) {
        // Both are copied before Open runs, since opening may replace the store that `store`
        // points to.
        const std::string why = store->LastError();
        const fs::path file = store->File();
        // The file still holds the old save; the store reads it again and forgets the import.
        Prefs::Open(file);
        return Fail("nothing was imported: the imported save could not be written: " + why);
    }
    Outcome o;
    o.ok = true;
    o.backup = *backup;
    o.message = "the save code was imported; the save it replaced is kept as the backup " + *backup;
    return o;
}

}  // namespace SaveTransfer
