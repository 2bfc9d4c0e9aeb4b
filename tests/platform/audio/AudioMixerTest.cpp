// The mixer path on SDL's dummy audio device, which plays into nothing in real time. Where a
// test has to let sound play out, it polls Update() until the awaited state or a generous
// deadline, and asserts only on states, never on durations.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "AudioTestSupport.h"
#include "audio/AudioClip.h"
#include "audio/AudioSystem.h"
#include "audio/SoundFileProbe.h"

using namespace audio_test;
using platform::AudioClip;
using platform::AudioSystem;
using platform::PlaybackHandle;
using Channel = AudioSystem::Channel;

namespace {

class DummyDeviceAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!audio.Open(true)) {
            GTEST_SKIP() << "SDL's dummy audio driver is not available";
        }
        clip = AudioClip::Load(folder.Write("short.wav", MakeWav(0.25)));
        ASSERT_TRUE(clip);
    }

    // Runs frames until `done` holds or the deadline passes; true when it held.
    bool RunUntil(const std::function<bool()>& done, double deadlineSeconds = 10) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(deadlineSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            SDL_Delay(5);
            audio.Update(0.005f);
        }
        return true;
    }

    void RunFor(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        RunUntil([&] { return std::chrono::steady_clock::now() > end; }, seconds + 1);
    }

    ScopedAudioDriver driver{"dummy"};
    TempFolder folder;
    AudioSystem audio{8};
    std::shared_ptr<AudioClip> clip;
};

TEST_F(DummyDeviceAudio, ClipIsDecodedForTheDeviceAndKeepsItsLength) {
    ASSERT_TRUE(audio.deviceFormat());
    EXPECT_NE(clip->chunk(), nullptr);
    EXPECT_EQ(clip->decodedFor(), audio.deviceFormat());
    EXPECT_NEAR(clip->exactLength(), 0.25, 0.005);  // resampled to the device's rate
}

TEST_F(DummyDeviceAudio, OneShotEndsAndLoopsSetAfterPlayKeepGoing) {
    const PlaybackHandle once = audio.Play(clip, Channel::Sound, 1.0f);
    const PlaybackHandle early = audio.Play(clip, Channel::Music, 1.0f);
    audio.SetLoop(early, true);  // at once, as the game does with its music
    const PlaybackHandle late = audio.Play(clip, Channel::Sound, 1.0f);
    SDL_Delay(60);  // let the mixer get into it
    if (!audio.IsPlaying(late)) {
        GTEST_SKIP() << "the machine stalled past the clip";
    }
    audio.SetLoop(late, true);

    ASSERT_TRUE(RunUntil([&] { return !audio.IsPlaying(once); }));
    RunFor(2 * clip->exactLength());  // both loops have passed their first end
    EXPECT_TRUE(audio.IsPlaying(early));
    EXPECT_TRUE(audio.IsPlaying(late));
    EXPECT_TRUE(Mix_Playing(static_cast<int>(early.id)));
    EXPECT_TRUE(Mix_Playing(static_cast<int>(late.id)));

    // Taken back, both play out their pass and end.
    audio.SetLoop(early, false);
    audio.SetLoop(late, false);
    EXPECT_TRUE(RunUntil([&] { return !audio.IsPlaying(early) && !audio.IsPlaying(late); }));
    EXPECT_EQ(audio.playingCount(), 0);
}

// Looping set right after Play must not wait for Update(): the mixer itself loops, without a
// gap. The device is held still while both calls are made, so that the mixer cannot have
// started on the clip in between (SDL_mixer's device is the first non-legacy one, id 2).
TEST_F(DummyDeviceAudio, LoopSetRightAfterPlayLoopsInTheMixerItself) {
    SDL_LockAudioDevice(2);
    const PlaybackHandle once = audio.Play(clip, Channel::Sound, 1.0f);
    const PlaybackHandle music = audio.Play(clip, Channel::Music, 1.0f);
    audio.SetLoop(music, true);
    SDL_UnlockAudioDevice(2);

    const auto mixing = [](PlaybackHandle h) { return Mix_Playing(static_cast<int>(h.id)) != 0; };
    // No Update() from here on: whatever still plays, the mixer plays on its own.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixing(once) && std::chrono::steady_clock::now() < end)
        SDL_Delay(5);
    ASSERT_FALSE(mixing(once));
    SDL_Delay(static_cast<Uint32>(clip->exactLength() * 1000));  // past the music's first end
    EXPECT_TRUE(mixing(music));
}

TEST_F(DummyDeviceAudio, ClipLoadedBeforeTheDeviceOpenedPlaysSilently) {
    audio.Close();
    auto silentClip = AudioClip::Load(folder.Write("early.wav", MakeWav(0.5)));
    ASSERT_TRUE(silentClip);
    ASSERT_TRUE(audio.Open(true));

    LogCapture log;
    const PlaybackHandle h = audio.Play(silentClip, Channel::Sound, 1.0f);
    EXPECT_NE(log.text().find(silentClip->name()), std::string::npos) << log.text();
    EXPECT_TRUE(audio.IsPlaying(h));
    audio.Update(0.6f);
    EXPECT_FALSE(audio.IsPlaying(h));
}

TEST_F(DummyDeviceAudio, OnlyOneSystemHoldsTheDevice) {
    AudioSystem second;
    LogCapture log;
    EXPECT_FALSE(second.Open(true));
    EXPECT_NE(log.text().find("silent"), std::string::npos);
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_TRUE(audio.IsPlaying(audio.Play(clip, Channel::Sound, 1.0f)));
}

TEST_F(DummyDeviceAudio, BadFilesGiveNothingAndAnErrorNamingTheFile) {
    std::vector<BadSoundFile> bad = WriteBadSoundFiles(folder);
    // Sound in a well-formed container but not decodable: only the decoder can tell.
    bad.push_back({"OGG pages holding no real Vorbis data",
                   folder.Write("fake.ogg", MakeOggContainer(22050, 22050))});
    for (const BadSoundFile& b : bad) {
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(b.file), nullptr) << b.what;
        EXPECT_NE(log.text().find(b.file.string()), std::string::npos) << b.what << "\n"
                                                                       << log.text();
    }
}

// Needs SoX to make a real OGG Vorbis file; skipped where it is not installed.
TEST_F(DummyDeviceAudio, OggLengthIsTheSameWithAndWithoutTheDevice) {
    const auto ogg = folder.path() / "tone.ogg";
    const std::string command =
        "sox -n -r 22050 -c 1 '" + ogg.string() + "' synth 0.75 sine 440 2>/dev/null";
    if (std::system("command -v sox >/dev/null 2>&1") != 0 || std::system(command.c_str()) != 0)
        GTEST_SKIP() << "sox is not installed";

    auto clip = AudioClip::Load(ogg);
    ASSERT_TRUE(clip);
    std::ifstream in(ogg, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto probed = platform::ProbeSoundLength(bytes, platform::SoundFileKind::Ogg);
    ASSERT_TRUE(probed.ok()) << probed.error;
    EXPECT_NEAR(probed.seconds, 0.75, 1e-3);
    EXPECT_NEAR(clip->exactLength(), probed.seconds, 0.005);
}

}  // namespace
