// Loading clips without an audio device: what headless runs and CI see.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioClip.h"
#include "audio/MixerDevice.h"
#include "audio/OggVorbisLength.h"
#include "resources/Resources.h"

using namespace audio_test;
using platform::AudioClip;

TEST(AudioClip, WavLengthComesFromItsSamples) {
    // With a device open a clip is decoded for it on load, and the checks below for a null chunk
    // and no decoded format would fail.
    ASSERT_FALSE(platform::CurrentMixerFormat()) << "an audio device was left open";
    TempFolder folder;
    struct Case {
        double seconds;
        int frequency, channels;
    };
    for (Case c : {Case{0.2, 22050, 1}, {0.5, 44100, 2}, {1.0, 8000, 1}}) {
        // Each pass writes over the same tone.wav, so a length left from an earlier case would
        // show up as a mismatch.
        auto clip =
            AudioClip::Load(folder.Write("tone.wav", MakeWav(c.seconds, c.frequency, c.channels)));
        ASSERT_TRUE(clip) << c.frequency << " Hz";
        // The three cases give whole numbers of frames, such as 0.2 s * 22050 = 4410, so the
        // tolerance need not cover any rounding.
        EXPECT_NEAR(clip->exactLength(), c.seconds, 1e-6) << c.frequency << " Hz";
        EXPECT_EQ(clip->chunk(), nullptr);
        EXPECT_FALSE(clip->decodedFor());
        // A clip loaded by file path is named by its full path; one loaded through Resources gets
        // only the stem, as the resource test below checks.
        EXPECT_EQ(clip->name(), (folder.path() / "tone.wav").string());
    }
}

TEST(AudioClip, OggLengthComesFromItsLastPage) {
    TempFolder folder;
    auto clip = AudioClip::Load(folder.Write("tone.ogg", MakeOggContainer(22050, 33075)));
    ASSERT_TRUE(clip);
    // 33075 samples / 22050 per second = 1.5 s. The container also holds a page with position -1
    // and a page of another stream at 999999, which would give about 45 s if it were counted.
    EXPECT_NEAR(clip->exactLength(), 1.5, 1e-9);
}

TEST(AudioClip, BadFilesGiveNothingAndAnErrorNamingTheFile) {
    TempFolder folder;
    for (const BadSoundFile& bad : WriteBadSoundFiles(folder)) {
        // A fresh capture for each file keeps the message about one from satisfying the check for
        // the next.
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(bad.file), nullptr) << bad.what;
        EXPECT_NE(log.text().find("[error]"), std::string::npos) << bad.what;
        EXPECT_NE(log.text().find(bad.file.string()), std::string::npos) << bad.what << "\n"
                                                                         << log.text();
    }
}

TEST(OggVorbisLength, DamagedContainersAreRefusedWithTheReason) {
    const Bytes good = MakeOggContainer(44100, 44100);
    // The undamaged container has to pass first, or the refusals below would prove nothing about
    // the damage.
    ASSERT_TRUE(platform::OggVorbisLength(good).ok());
    Bytes zeroRate = VorbisIdentHeader(0);
    Bytes notVorbis = VorbisIdentHeader(44100);
    // Byte 0 is the packet type, so index 1 is the first letter of "vorbis".
    notVorbis[1] = 'V';
    const Bytes packet(40, 1);
    struct Case {
        const char* what;
        Bytes file;
        const char* reason;
    };
    // The first two cases spoil the page structure of the good file: cutting 5 bytes leaves the
    // last page's body shorter than its header says. The other four have well-formed pages with
    // the wrong content. The first OggPage argument holds the flags, 2 for the start of a stream
    // and 4 for its end.
    const Case cases[] = {
        {"last page cut short", Bytes(good.begin(), good.end() - 5), "cut short"},
        {"junk after the last page", Concat({good, Bytes{'x', 'y', 'z'}}), "damaged at byte"},
        {"zero sample rate", Concat({OggPage(2, 0, 1, 0, zeroRate), OggPage(4, 9, 1, 1, packet)}),
         "header is damaged"},
        {"first packet not Vorbis",
         Concat({OggPage(2, 0, 1, 0, notVorbis), OggPage(4, 9, 1, 1, packet)}), "not hold Vorbis"},
        {"first page not a stream start",
         Concat({OggPage(0, 0, 1, 0, VorbisIdentHeader(44100)), OggPage(4, 9, 1, 1, packet)}),
         "not hold Vorbis"},
        {"headers only", OggPage(2, 0, 1, 0, VorbisIdentHeader(44100)), "no audio samples"},
    };
    for (const Case& c : cases) {
        const auto probed = platform::OggVorbisLength(c.file);
        EXPECT_FALSE(probed.ok()) << c.what;
        EXPECT_NE(probed.error.find(c.reason), std::string::npos) << c.what << ": " << probed.error;
    }
}

TEST(AudioClip, ResourcePathFindsOggOrWavAndNamesTheClipByItsStem) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "sound");
    folder.Write("sound/Button.wav", MakeWav(0.1));
    folder.Write("sound/BGM.ogg", MakeOggContainer(22050, 22050));
    // The root is static and outlives this test, so the old value is kept to be put back at the
    // end.
    const std::filesystem::path previousRoot = platform::Resources::root();
    platform::Resources::SetRoot(folder.path());
    AudioClip::RegisterLoader();

    // The paths carry no extension: this one has to resolve to a .wav file and the next to an
    // .ogg.
    auto button = platform::Resources::Load<AudioClip>("sound/Button");
    auto music = platform::Resources::Load<AudioClip>("sound/BGM");
    ASSERT_TRUE(button);
    ASSERT_TRUE(music);
    EXPECT_EQ(button->name(), "Button");
    EXPECT_NEAR(music->exactLength(), 1.0, 1e-9);
    {
        LogCapture log;
        EXPECT_EQ(platform::Resources::Load<AudioClip>("sound/Nothing"), nullptr);
        EXPECT_NE(log.text().find("sound/Nothing"), std::string::npos) << log.text();
    }
    platform::Resources::SetRoot(previousRoot);
}
