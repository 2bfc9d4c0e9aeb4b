// A fresh folder under the system temp directory, removed when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace artgen::testing {

class TempFolder {
  public:
    // Construct it inside a running test: current_test_info() is null outside one, and the folder
    // takes its name from it.
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("artgen_" + std::string(info->test_suite_name()) + "_" + info->name());
        // Clears what a run that was killed before the destructor may have left behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the same folder when it died, while the first owner was still using it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace artgen::testing
