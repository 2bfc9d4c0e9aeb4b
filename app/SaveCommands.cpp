/*
 * Picks at most one save tool from the options and turns its outcome into an exit code. Success
 * goes to standard output with 0, failure to standard error with 1. Export and import open the
 * settings database just around the transfer and close it before reporting. Listing and restoring
 * hand the data folder to SaveBackups and open no database here.
 */
#include "app/SaveCommands.h"

#include <cstdio>
#include <iostream>

#include "core/Log.h"
#include "data/SaveBackups.h"
#include "data/SaveCheck.h"
#include "data/SaveTransfer.h"
#include "resources/Resources.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

namespace fs = std::filesystem;
using platform::Log;
using platform::Prefs;

namespace {

int Report(bool ok, const std::string& message) {
    (ok ? std::cout : std::cerr) << message << '\n';
    return ok ? 0 : 1;
}

// A folder of that name or a path that cannot be examined counts as no save; the error code keeps
// the check from throwing.
bool HasSave(const fs::path& dataDir) {
    std::error_code ec;
    return fs::is_regular_file(dataDir / SaveBackups::kDatabaseName, ec);
}

int ExportSave(const AppOptions& o) {
    if (!HasSave(o.dataDir))
        return Report(false, "there is no saved game in " + o.dataDir.string());
    Prefs::Open(o.dataDir / SaveBackups::kDatabaseName);
    const SaveTransfer::Outcome out = SaveTransfer::ExportToFile(o.exportSave);
    Prefs::Close();
    return Report(out.ok, out.message);
}

int ImportSave(const AppOptions& o, const char* argv0) {
    // The data files and the code are both checked before the database is opened, so either
    // failing ends the import with the save unopened.
    if (!platform::Resources::Init(argv0, o.resources))
        return Report(false, "nothing was imported: the game's data files cannot be found");
    std::string error;
    const std::string code = SaveTransfer::ReadCodeFile(o.importSave, error);
    if (!error.empty()) return Report(false, "nothing was imported: " + error);
    Prefs::Open(o.dataDir / SaveBackups::kDatabaseName);
    const SaveTransfer::Outcome out = SaveTransfer::Import(code, o.dataDir);
    Prefs::Close();
    return Report(out.ok, out.message);
}

int ListBackups(const AppOptions& o) {
    const auto entries = SaveBackups::List(o.dataDir);
    // Having no backups is a normal answer, so it exits with 0.
    if (entries.empty()) {
        std::cout << "there are no backups in " << (o.dataDir / SaveBackups::kFolder).string()
                  << '\n';
        return 0;
    }
    std::cout << "backups in " << (o.dataDir / SaveBackups::kFolder).string()
              << ", newest first (UTC):\n";
    for (const SaveBackups::Entry& e : entries)
        std::printf("  %s  %s  %-14s  %ju bytes\n", e.name.c_str(), e.takenUtc.c_str(),
                    e.reason.c_str(), e.bytes);
    return 0;
}

// The tables are tried only once the resources are found. Either failing weakens the check but
// does not stop the restore.
int RestoreBackup(const AppOptions& o, const char* argv0) {
    // A game whose own files are broken cannot judge the progress; the backup is then checked
    // as a database only.
    const bool withLoaders =
        platform::Resources::Init(argv0, o.resources) && SaveCheck::TablesLoad();
    const SaveBackups::RestoreResult r =
        SaveBackups::Restore(o.dataDir, o.restoreBackup, withLoaders);
    std::string message = r.message;
    if (r.ok && !withLoaders)
        message +=
            " (the game's own data files could not be loaded, so the backup was checked "
            "as a database only)";
    return Report(r.ok, message);
}

}  // namespace

// With several tools asked for, the first in the order export, import, list, restore runs and the
// others are ignored: --list-backups with --export-save only exports.
std::optional<int> RunSaveCommand(const AppOptions& o, const char* argv0) {
    const bool any =
        !o.exportSave.empty() || !o.importSave.empty() || o.listBackups || !o.restoreBackup.empty();
    // Leaving before Log::Init keeps an ordinary start from opening the tools' log.
    if (!any) return std::nullopt;
    // A log of their own, so that the game's log of its last start is not moved along.
    Log::Init(o.dataDir / "save-tools.log");
    if (!o.exportSave.empty()) return ExportSave(o);
    if (!o.importSave.empty()) return ImportSave(o, argv0);
    if (o.listBackups) return ListBackups(o);
    // Needs no test of its own: one option was set, and the other three are ruled out by now.
    return RestoreBackup(o, argv0);
}
