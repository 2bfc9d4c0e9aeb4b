/*
 * Puts a file, or something that is not a file, at a temporary host.json path and checks what
 * LoadHostSettings makes of it. Each load starts from a default HostSettings and an empty error
 * text, so a test can tell which values were taken and which stayed at their defaults. A bad value
 * costs only its own key, while a file that is too long, too deeply nested or not a regular file
 * is refused whole. The text of "params" has limits of its own, which are also checked directly
 * through HostParamsTextProblem.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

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
        // A parameterized test's name contains a slash, as in
        // "IsRefusedWithTheReasonAndTheDefaultsStay/Fifo", so more than one level may have to be
        // created; create_directory would fail there.
        std::filesystem::create_directories(dir);
        file = dir / "host.json";
    }
    // remove_all removes symbolic links themselves and does not follow them, so the /dev/zero case
    // leaves its target alone.
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before the settings are loaded.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::filesystem::path dir, file;
};

// Having no file at all counts as success with no error text, unlike a link whose target is
// missing, which is refused further down.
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
    // An object under "params" comes out as JSON text, the form in which the host hands it to the
    // game.
    EXPECT_EQ(s.params, std::optional<std::string>(R"({"isCommonLog":1})"));
    EXPECT_EQ(s.video, VideoAvailability::Never);
    EXPECT_EQ(s.videoReadyDelay, 0.5);
    EXPECT_EQ(s.videoLength, 7);
    EXPECT_EQ(s.notchHeight, 30);
    EXPECT_EQ(s.networkTimeUrl, "http://127.0.0.1:9/");
}

TEST_F(HostSettingsTest, ParamsGivenAsTextAreHandedOverAsTheyAre) {
    // The file itself is valid JSON; only the string inside it is not. That string is passed on
    // without being parsed as an object, so malformed parameters can reach the game.
    Write(R"({"params":"{not json"})");
    HostSettings s;
    std::string error;
    EXPECT_TRUE(platform::LoadHostSettings(file, s, error));
    EXPECT_EQ(s.params, std::optional<std::string>("{not json"));
}

TEST_F(HostSettingsTest, BadValuesAreNamedAndTheGoodOnesStillTaken) {
    // Six entries are bad: five known keys with unusable values and one unknown key, "colour". The
    // error must name all of them, not stop at the first.
    Write(R"({"video":"sometimes","videoLength":-3,"notchHeight":"x","params":5,
              "networkTimeUrl":1,"colour":"red","videoReadyDelay":4})");
    HostSettings s;
    std::string error;
    EXPECT_FALSE(platform::LoadHostSettings(file, s, error));
    for (const char* key : {"\"video\"", "\"videoLength\"", "\"notchHeight\"", "\"params\"",
                            "\"networkTimeUrl\"", "\"colour\""})
        EXPECT_NE(error.find(key), std::string::npos) << key << " in " << error;
    EXPECT_NE(error.find(file.string()), std::string::npos);
    // The load returned false and still changed the settings, so callers must not read false as
    // "nothing was taken". The other values keep their defaults, 5 for videoLength.
    EXPECT_EQ(s.videoReadyDelay, 4);
    EXPECT_EQ(s.video, VideoAvailability::AfterDelay);
    EXPECT_EQ(s.videoLength, 5);
}

TEST_F(HostSettingsTest, AFileThatIsNotAJsonObjectIsReported) {
    // An empty file is an error, unlike an absent one. An array and a bare string are valid JSON
    // but have no keys to read.
    for (const char* text : {"", "{", "[1]", "\"x\""}) {
        Write(text);
        HostSettings s;
        std::string error;
        EXPECT_FALSE(platform::LoadHostSettings(file, s, error)) << text;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
}

// host.json as it must not be. Each is refused with the reason named and none of it is used;
// nothing is waited on and nothing past the limit is read in.
struct UnreadableCase {
    const char* name;
    // Puts the case's object at the given path, where nothing exists yet.
    std::function<void(const std::filesystem::path& file)> make;
    // Must follow the file's path and a single space in the error, so it reads as the rest of a
    // sentence.
    const char* reason;
};

class UnreadableHostSettingsTest : public HostSettingsTest,
                                   public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableHostSettingsTest, IsRefusedWithTheReasonAndTheDefaultsStay) {
    GetParam().make(file);
    HostSettings s;
    std::string error;
    // Reading on another thread, so that a read that waits fails the test instead of hanging
    // it; a writer that comes and goes then lets such a read end.
    auto reading =
        std::async(std::launch::async, [&] { return platform::LoadHostSettings(file, s, error); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << file << " waited";
        // O_NONBLOCK keeps this open from waiting in its turn: on a FIFO with no reader it fails
        // at once. With a reader waiting, opening and closing the write end lets the reader's open
        // return and its read meet the end of the data.
        int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    // get() waits for the reading thread to finish. That thread writes s and error by reference,
    // so neither may be looked at before this line.
    EXPECT_FALSE(reading.get());
    EXPECT_NE(error.find(file.string() + " " + GetParam().reason), std::string::npos) << error;
    EXPECT_NE(error.find("none of it is used"), std::string::npos) << error;
    EXPECT_EQ(s.video, VideoAvailability::AfterDelay);
    EXPECT_EQ(s.params, std::nullopt);
}

// A free function because the case lambdas below are built outside any fixture and cannot call its
// Write.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableHostSettingsTest,
    ::testing::Values(
        UnreadableCase{"NestedTooDeep",
                       [](const auto& f) {
                           // About 60,000 bytes, under the 65,536 limit, so it is the depth that
                           // gets it refused. The valid "video" in front must not be taken: the
                           // test expects the default to stay.
                           WriteText(f, "{\"video\":\"never\",\"params\":{\"a\":" +
                                            std::string(30000, '[') + std::string(30000, ']') +
                                            "}}");
                       },
                       "nests deeper than 64 levels"},
        UnreadableCase{"AHundredThousandBrackets",
                       [](const auto& f) {
                           // 10 bytes before the brackets, 200,000 brackets and 1 after make
                           // 200,011. It is also far too deep, but the length is the reason given.
                           WriteText(f, "{\"params\":" + std::string(100000, '[') +
                                            std::string(100000, ']') + "}");
                       },
                       "is 200011 bytes long, more than the 65536 bytes it may have"},
        UnreadableCase{"Oversized",
                       [](const auto& f) {
                           // 16 bytes of text, 1,048,576 spaces and the closing brace make
                           // 1,048,593; without the padding it would be a good file.
                           WriteText(f, "{\"video\":\"never\"" + std::string(1 << 20, ' ') + "}");
                       },
                       "is 1048593 bytes long"},
        UnreadableCase{"DevZero",
                       [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
                       "is a character device, not a regular file"},
        UnreadableCase{"Fifo", [](const auto& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
                       "is a FIFO, not a regular file"},
        UnreadableCase{"Folder", [](const auto& f) { std::filesystem::create_directory(f); },
                       "is a folder, not a regular file"},
        UnreadableCase{
            "LinkToNothing",
            [](const auto& f) { std::filesystem::create_symlink(f.string() + ".gone", f); },
            "is a link to nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

// What counts is the link's target: a regular file behind a link is accepted, while a link to a
// device or to nothing is refused above.
TEST_F(HostSettingsTest, ALinkToAFileIsRead) {
    WriteText(dir / "elsewhere.json", R"({"video":"never"})");
    std::filesystem::create_symlink(dir / "elsewhere.json", file);
    HostSettings s;
    std::string error;
    EXPECT_TRUE(platform::LoadHostSettings(file, s, error)) << error;
    EXPECT_EQ(s.video, VideoAvailability::Never);
}

// Remote parameters given as text are handed over as they are, unless they pass the limits.
TEST_F(HostSettingsTest, ParamsTextPastTheLimitsIsNotHandedOver) {
    // The brackets sit inside a string, so the file itself is shallow and loads. The depth limit
    // is applied again to the string's contents, and only "params" is dropped for it.
    Write(R"({"video":"never","params":")" + std::string(100, '[') + "\"}");
    HostSettings s;
    std::string error;
    EXPECT_FALSE(platform::LoadHostSettings(file, s, error));
    EXPECT_NE(error.find("the text of \"params\" nests deeper than 64 levels"), std::string::npos)
        << error;
    EXPECT_EQ(s.params, std::nullopt);
    EXPECT_EQ(s.video, VideoAvailability::Never);

    // The command line's text has no file around it to be too long.
    EXPECT_EQ(platform::HostParamsTextProblem(std::string(70000, ' ')),
              "is 70000 bytes long, more than the 65536 bytes it may have");
    // An empty result means no problem was found. Only the limits count here: text that is not
    // JSON passes, as it does from the file.
    EXPECT_EQ(platform::HostParamsTextProblem("not json"), "");
}

TEST(VideoAvailabilityNames, ReadAndWrittenAlike) {
    for (auto v :
         {VideoAvailability::Always, VideoAvailability::Never, VideoAvailability::AfterDelay})
        EXPECT_EQ(platform::ParseVideoAvailability(platform::VideoAvailabilityName(v)), v);
    // Names must match in case too: the capitalised form is refused, not mapped to the nearest
    // setting.
    EXPECT_EQ(platform::ParseVideoAvailability("Always"), std::nullopt);
}

}  // namespace
