// The game's player preferences, reachable from anywhere: the settings store of the data
// folder once one is opened, and until then (tests, tools) a store that lives in memory.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/StoreHealth.h"

namespace platform {

class SettingsStore;

class Prefs {
  public:
    // Opens the database file; the previous store (or the memory one) is dropped unsaved.
    static SettingsStore& Open(const std::filesystem::path& file);
    // A fresh store in memory only (tests).
    static void UseMemory();
    // Puts `next` in place of the current store and hands that one back, unsaved and still
    // open (null when there was none): for a look at other keys through the same calls.
    static std::unique_ptr<SettingsStore> Swap(std::unique_ptr<SettingsStore> next);
    static SettingsStore* store();

    static std::string GetString(std::string_view key, std::string_view def = "");
    static float GetFloat(std::string_view key, float def = 0);
    static bool HasKey(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    // Moves the value aside as "<key>.damaged-<stamp>" and returns that name ("" if absent).
    static std::string SetKeyAside(std::string_view key, std::string_view why);
    static std::vector<std::string> Keys();
    // Commits every change since the last save as one transaction.
    static bool Save();
    // How the store stands with its file.
    static StoreHealth Health();
    static void Close();
};

}  // namespace platform
