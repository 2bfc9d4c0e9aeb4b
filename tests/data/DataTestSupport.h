// A fresh store, an in-memory settings store and the shipped tables for every test, plus
// helpers to capture the log, to edit a copy of the tables and to load as the game does.
#pragma once

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/Clock.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "resources/Resources.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"
#include "support/LogCapture.h"

using testing_support::LogCapture;

// A copy of the shipped tables in a temporary folder, to break one of them.
class TableCopy {
  public:
    TableCopy() {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() /
                ("scrapline-tables-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(fs::path(SCRAPLINE_SOURCE_RESOURCES) / "Configs", root_ / "Configs",
                 fs::copy_options::recursive);
        platform::Resources::SetRoot(root_);
    }
    ~TableCopy() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        platform::Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
    }
    nlohmann::json Read(const std::string& table) const {
        std::ifstream in(root_ / "Configs" / (table + ".json"));
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& table, const nlohmann::json& content) const {
        WriteText(table, content.dump(2));
    }
    void WriteText(const std::string& table, const std::string& text) const {
        std::ofstream(root_ / "Configs" / (table + ".json"), std::ios::trunc) << text;
        platform::Resources::ClearCache();
    }
    void Remove(const std::string& table) const {
        std::filesystem::remove(root_ / "Configs" / (table + ".json"));
        platform::Resources::ClearCache();
    }

  private:
    std::filesystem::path root_;
    static inline int count_ = 0;
};

class DataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Prefs::UseMemory();
        GameDataUtils::ResetToInitialValues();
        platform::Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
    }
    void TearDown() override {
        GameDataUtils::ResetToInitialValues();
        platform::Prefs::UseMemory();
    }
    // Loads tables and progress into a fresh store, keeping the settings store as it is.
    LoadReport Load() {
        GameDataUtils::ResetToInitialValues();
        db_ = std::make_unique<DBManager>();
        return db_->StartLoading();
    }
    DBManager& db() { return *db_; }
    static nlohmann::json Saved(const std::string& key) {
        return nlohmann::json::parse(platform::Prefs::GetString(key));
    }

    std::unique_ptr<DBManager> db_;
};
