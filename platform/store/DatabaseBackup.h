// Whole-file copies of an SQLite database through SQLite's online backup: the copy is taken
// page by page under the source's read lock, so it is consistent even while another
// connection (in this process or another) goes on writing, and the target is replaced in one
// transaction, so a crash half-way leaves the target as it was.
//
// What can go wrong, and what happens then:
// - The source is missing, not a database, or damaged: nothing is written; the error names
//   the source file and carries SQLite's message.
// - The target cannot be created or written (a read-only folder, a full disk), or its lock is
//   held for longer than the wait below: the target keeps what it held; the error names it.
// - A target that does not exist yet is created with its folder; a copy that failed half-way
//   into a new file removes that file again, so no partial copy is left behind.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// How long a copy waits for a lock held by another connection before it gives up.
inline constexpr int kBackupBusyWaitMs = 2000;

// Copies the database `from` into `to` (created or replaced). True on success; otherwise
// false with `error` set. A `standalone` copy is switched to a rollback journal, so that it is
// one file that nothing has to be written beside when it is read (a copy of a file in
// write-ahead logging mode would otherwise be in that mode too).
bool CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::string& error, bool standalone = false);

}  // namespace platform
