#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/HostSettings.h"

using platform::HostSettings;
using platform::VideoAvailability;

namespace {

class HostSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() /
            ("host-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        file = dir / "host.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::filesystem::path dir, file;
};

TEST_F(HostSettingsTest, AnAbsentFileLeavesTheDefaults) {
    HostSettings s;
    std::string error;
    EXPECT_TRUE(platform::LoadHostSettings(file, s, error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(s.video, VideoAvailability::AfterDelay);
    EXPECT_EQ(s.params, std::nullopt);
    EXPECT_EQ(s.networkTimeUrl, "");
}

TEST_F(HostSettingsTest, EveryKeyIsRead) {
    Write(R"({"params":{"isCommonLog":1},"video":"never","videoReadyDelay":0.5,
              "videoLength":7,"notchHeight":30,"networkTimeUrl":"http://127.0.0.1:9/"})");
    HostSettings s;
    std::string error;
    EXPECT_TRUE(platform::LoadHostSettings(file, s, error)) << error;
    EXPECT_EQ(s.params, std::optional<std::string>(R"({"isCommonLog":1})"));
    EXPECT_EQ(s.video, VideoAvailability::Never);
    EXPECT_EQ(s.videoReadyDelay, 0.5);
    EXPECT_EQ(s.videoLength, 7);
    EXPECT_EQ(s.notchHeight, 30);
    EXPECT_EQ(s.networkTimeUrl, "http://127.0.0.1:9/");
}

TEST_F(HostSettingsTest, ParamsGivenAsTextAreHandedOverAsTheyAre) {
    Write(R"({"params":"{not json"})");
    HostSettings s;
    std::string error;
    EXPECT_TRUE(platform::LoadHostSettings(file, s, error));
    EXPECT_EQ(s.params, std::optional<std::string>("{not json"));
}

TEST_F(HostSettingsTest, BadValuesAreNamedAndTheGoodOnesStillTaken) {
    Write(R"({"video":"sometimes","videoLength":-3,"notchHeight":"x","params":5,
              "networkTimeUrl":1,"colour":"red","videoReadyDelay":4})");
    HostSettings s;
    std::string error;
    EXPECT_FALSE(platform::LoadHostSettings(file, s, error));
    for (const char* key : {"\"video\"", "\"videoLength\"", "\"notchHeight\"", "\"params\"",
                            "\"networkTimeUrl\"", "\"colour\""})
        EXPECT_NE(error.find(key), std::string::npos) << key << " in " << error;
    EXPECT_NE(error.find(file.string()), std::string::npos);
    EXPECT_EQ(s.videoReadyDelay, 4);
    EXPECT_EQ(s.video, VideoAvailability::AfterDelay);
    EXPECT_EQ(s.videoLength, 5);
}

TEST_F(HostSettingsTest, AFileThatIsNotAJsonObjectIsReported) {
    for (const char* text : {"", "{", "[1]", "\"x\""}) {
        Write(text);
        HostSettings s;
        std::string error;
        EXPECT_FALSE(platform::LoadHostSettings(file, s, error)) << text;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
}

TEST(VideoAvailabilityNames, ReadAndWrittenAlike) {
    for (auto v :
         {VideoAvailability::Always, VideoAvailability::Never, VideoAvailability::AfterDelay})
        EXPECT_EQ(platform::ParseVideoAvailability(platform::VideoAvailabilityName(v)), v);
    EXPECT_EQ(platform::ParseVideoAvailability("Always"), std::nullopt);
}

}  // namespace
