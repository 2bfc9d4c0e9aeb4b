/*
 * Checks writing and reading of WAV files through real files on disk. Each test gets a folder
 * named after itself, which SetUp makes and TearDown removes with its contents. Clips go out
 * through WriteWav and come back through ReadWav, and failures on either side must arrive as
 * std::runtime_error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Wav.h"

namespace soundgen {
namespace {

class WavTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("soundgen_wav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the caller reads them.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::filesystem::path dir_;
};

TEST_F(WavTest, RoundTripsSamplesRateAndLength) {
    Clip clip{"tone", 22050, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f}, false};
    const auto file = dir_ / "tone.wav";
    WriteWav(clip, file);
    // A 44-byte header and two bytes per sample: six samples make 56 bytes.
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 2u * clip.samples.size());
    const Clip back = ReadWav(file);
    EXPECT_EQ(back.name, "tone");
    EXPECT_EQ(back.sampleRate, 22050);
    ASSERT_EQ(back.samples.size(), clip.samples.size());
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        EXPECT_NEAR(back.samples[i], clip.samples[i], 1.0 / 32767.0) << i;
}

TEST_F(WavTest, ClampsOverloadsInsteadOfWrappingAround) {
    const auto file = dir_ / "loud.wav";
    WriteWav(Clip{"loud", 44100, {1.7f, -3.0f}, false}, file);
    const Clip back = ReadWav(file);
    ASSERT_EQ(back.samples.size(), 2u);
    EXPECT_FLOAT_EQ(back.samples[0], 1.0f);
    EXPECT_FLOAT_EQ(back.samples[1], -1.0f);
}

TEST_F(WavTest, RejectsFilesThatAreNotMono16BitPcmNamingTheFile) {
    const auto notWav = dir_ / "text.wav";
    WriteBytes(notWav, "hello, this is not audio");
    const auto truncated = dir_ / "cut.wav";
    WriteWav(Clip{"cut", 22050, std::vector<float>(100, 0.1f), false}, truncated);
    // Leaves the 44-byte header and 16 bytes of data, 8 of the 100 samples, while the header still
    // announces all 200 bytes.
    std::filesystem::resize_file(truncated, 60);
    for (const auto& file : {notWav, truncated, dir_ / "missing.wav"}) {
        SCOPED_TRACE(file.string());
        try {
            ReadWav(file);
            // Reached only when ReadWav returned normally, which is a failure for each of these
            // files.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(WavTest, ReportsAFolderThatCannotBeWritten) {
    // The parent folders do not exist, and WriteWav is expected to throw rather than create them.
    EXPECT_THROW(WriteWav(Clip{"x", 22050, {0.0f}, false}, dir_ / "no" / "such" / "x.wav"),
                 std::runtime_error);
}

}  // namespace
}  // namespace soundgen
