// How the settings store stands with its file, for whoever tells the user: whether saves reach
// the file, whether the file could be read but not written, and what was put aside this run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct SetAsideRecord {
    enum class What {
        DamagedFile,  // the whole file moved aside; a fresh one took its place
        UnreadCopy,   // a copy of a file that could not be read when the store opened, taken
                      // before a save replaced some of its keys
        Key,          // one key renamed: a row the store cannot read, or a value its user
                      // could not make sense of
    };
    What what = What::DamagedFile;
    std::string from;    // the file's path, or the key
    std::string keptAs;  // the moved file's or the copy's path, or the key's new name
    std::string why;
};

struct StoreHealth {
    std::filesystem::path file;
    bool memoryOnly = false;  // a store that never had a file (tests, tools)
    // The file is open and the last save, if any, reached it.
    bool saving = true;
    // The file was read but cannot be written (its folder or the file is read-only): play
    // goes on from its keys and every save tries it again.
    bool readOnly = false;
    std::string problem;  // the last error, naming the file; empty once a save has succeeded
    std::vector<SetAsideRecord> setAside;  // in the order it happened
};

}  // namespace platform
