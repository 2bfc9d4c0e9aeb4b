// The sound facility's rules, run both silent and on SDL's dummy audio device (a real mixer
// that plays into nothing). With the device, what the mixer channels hold is checked too.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "AudioTestSupport.h"
#include "audio/AudioSystem.h"

using namespace audio_test;
using platform::AudioClip;
using platform::AudioSystem;
using platform::PlaybackHandle;
using Channel = AudioSystem::Channel;

namespace {

enum class Mode { Silent, DummyDevice };

// Runs each TEST_P body once per Mode. The rules checked through AudioSystem are the same in both,
// and the device() checks add what SDL_mixer itself reports.
class AudioSystemTest : public ::testing::TestWithParam<Mode> {
  protected:
    // The device is opened before the clip is loaded, because a clip is decoded for the device
    // open at that moment; one loaded earlier would play silently and leave the mixer channels
    // empty.
    void SetUp() override {
        // The && keeps Open(true) from being called in Silent mode. A skip here also keeps the
        // test body from running.
        if (GetParam() == Mode::DummyDevice && !audio.Open(true)) {
            GTEST_SKIP() << "SDL's dummy audio driver is not available";
        }
        if (GetParam() == Mode::Silent) {
            // Open() returns whether a device is in use, so false is the expected answer when none
            // is asked for.
            ASSERT_FALSE(audio.Open(false));
        }
        // Long enough that nothing ends on its own while a test runs on the device.
        clip = AudioClip::Load(folder.Write("long.wav", MakeWav(5)));
        ASSERT_TRUE(clip);
    }

    bool device() const { return audio.deviceOpen(); }

    // With a device, the mixer channel of a playing handle holds its effective volume.
    void ExpectMixerVolume(PlaybackHandle h, const char* step) {
        // A silent system has no mixer channels to ask, so the check passes without doing
        // anything.
        if (!device()) return;
        // A volume of -1 makes Mix_Volume report the channel's volume without changing it. The
        // handle's id doubles as the mixer channel number.
        EXPECT_EQ(Mix_Volume(static_cast<int>(h.id), -1),
                  AudioSystem::ToMixerVolume(audio.EffectiveVolume(h)))
            << step;
        EXPECT_TRUE(Mix_Playing(static_cast<int>(h.id))) << step;
    }

    // Declared before audio, so the variable is set before any Open() and is restored only after
    // the system is destroyed.
    ScopedAudioDriver driver{"dummy"};
    TempFolder folder;
    // Four voices, few enough for the busy-voices test to fill them all with four playbacks.
    AudioSystem audio{4};
    std::shared_ptr<AudioClip> clip;
};

// The effective volume is the product of the playback's own volume, its channel's volume and the
// master volume, and a change to any factor has to reach playbacks that are already running.
TEST_P(AudioSystemTest, VolumeChangesRescalePlaybacksAlreadyPlaying) {
    const PlaybackHandle music = audio.Play(clip, Channel::Music, 0.5f);
    audio.SetLoop(music, true);
    const PlaybackHandle sound = audio.Play(clip, Channel::Sound, 1.0f);
    const PlaybackHandle ui = audio.Play(clip, Channel::UI, 0.8f);
    PlaybackHandle late;

    // Steps build on each other, so their order matters: each row expects the result of all
    // changes so far. By "playback volume", sound is at 0.5 (own) * 0.5 (channel) * 0.5 (master) =
    // 0.125.
    struct Step {
        const char* what;
        std::function<void()> change;
        float music, sound, ui;
    };
    const Step steps[] = {
        {"as started", [] {}, 0.5f, 1.0f, 0.8f},
        {"master 0.5", [&] { audio.SetMasterVolume(0.5f); }, 0.25f, 0.5f, 0.4f},
        {"music 0", [&] { audio.SetMusicVolume(0); }, 0, 0.5f, 0.4f},
        {"sound 0.5", [&] { audio.SetSoundVolume(0.5f); }, 0, 0.25f, 0.4f},
        {"interface 0.5", [&] { audio.SetUIVolume(0.5f); }, 0, 0.25f, 0.2f},
        {"playback volume", [&] { audio.SetVolume(sound, 0.5f); }, 0, 0.125f, 0.2f},
        {"master 0 mutes all", [&] { audio.SetMasterVolume(0); }, 0, 0, 0},
        {"all back to 1",
         [&] {
             // Only the master and channel volumes go back to 1. The sound keeps the 0.5 set on
             // its own playback, which is why the row expects 0.5 for it and not 1.
             audio.SetMasterVolume(1);
             audio.SetMusicVolume(1);
             audio.SetSoundVolume(1);
             audio.SetUIVolume(1);
         },
         0.5f, 0.5f, 0.8f},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_FLOAT_EQ(audio.EffectiveVolume(music), step.music) << step.what;
        EXPECT_FLOAT_EQ(audio.EffectiveVolume(sound), step.sound) << step.what;
        EXPECT_FLOAT_EQ(audio.EffectiveVolume(ui), step.ui) << step.what;
        for (PlaybackHandle h : {music, sound, ui})
            ExpectMixerVolume(h, step.what);
    }
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1);

    // Started under a muted master: inaudible until the master comes back.
    audio.SetMasterVolume(0);
    audio.Stop(ui);
    late = audio.Play(clip, Channel::Sound, 1.0f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(late), 0);
    ExpectMixerVolume(late, "started muted");
    // The playback's own volume of 1 must have been kept while the product was 0, or there would
    // be nothing to bring back here.
    audio.SetMasterVolume(1);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(late), 1);
    ExpectMixerVolume(late, "unmuted");
}

TEST_P(AudioSystemTest, StoppedHandleGoesStaleAndCannotTouchTheNextPlayback) {
    const PlaybackHandle first = audio.Play(clip, Channel::Sound, 1.0f);
    ASSERT_TRUE(audio.IsPlaying(first));
    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    if (device()) {
        EXPECT_FALSE(Mix_Playing(static_cast<int>(first.id)));
    }

    // The freed voice goes to the next playback; the old handle must not reach it.
    const PlaybackHandle next = audio.Play(clip, Channel::Sound, 0.5f);
    // The rest of the test depends on this reuse: had the new playback taken another voice, the
    // old handle could not reach it anyway. With equal ids, only the generation tells the two
    // handles apart.
    ASSERT_EQ(next.id, first.id);
    EXPECT_NE(next, first);
    audio.SetVolume(first, 0);
    audio.SetLoop(first, true);
    audio.Stop(first);
    // Each stale call above would leave a trace here: Stop would end the playback, SetLoop would
    // make it loop, and SetVolume would bring 0.5 down to 0.
    EXPECT_TRUE(audio.IsPlaying(next));
    EXPECT_FALSE(audio.IsLooping(next));
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(next), 0.5f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(first), 0);
    ExpectMixerVolume(next, "after the stale handle's calls");

    // Handles that never named a playback do nothing either.
    for (PlaybackHandle nothing : {PlaybackHandle{}, PlaybackHandle{99, next.generation},
                                   PlaybackHandle{next.id, next.generation + 1}}) {
        // The three handles are an empty one, one whose id 99 lies beyond the four voices, and one
        // with a live id but a generation not yet given out.
        EXPECT_FALSE(audio.IsPlaying(nothing));
        audio.Stop(nothing);
        audio.SetLoop(nothing, true);
    }
    EXPECT_TRUE(audio.IsPlaying(next));
}

TEST_P(AudioSystemTest, OverlappingPlaybacksOfOneClipGetTheirOwnHandles) {
    std::vector<PlaybackHandle> handles;
    for (int i = 0; i < 3; ++i)
        handles.push_back(audio.Play(clip, Channel::Sound, 1.0f));
    // A playback is identified by id and generation together, so the pair is what has to be
    // distinct.
    std::set<std::pair<std::uint32_t, std::uint32_t>> distinct;
    for (PlaybackHandle h : handles) {
        EXPECT_FALSE(h.empty());
        EXPECT_TRUE(audio.IsPlaying(h));
        if (device()) {
            EXPECT_TRUE(Mix_Playing(static_cast<int>(h.id)));
        }
        distinct.insert({h.id, h.generation});
    }
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(audio.playingCount(), 3);

    // Stopping the middle one shows that neither neighbour is touched, though all three share one
    // clip.
    audio.Stop(handles[1]);
    EXPECT_TRUE(audio.IsPlaying(handles[0]));
    EXPECT_FALSE(audio.IsPlaying(handles[1]));
    EXPECT_TRUE(audio.IsPlaying(handles[2]));
}

TEST_P(AudioSystemTest, BusyVoicesGiveWayOldestSoundFirstNeverMusicOrLoops) {
    // These four playbacks fill all the voices. Their order matters, because age decides which
    // sound is cut.
    const PlaybackHandle music = audio.Play(clip, Channel::Music, 1.0f);
    audio.SetLoop(music, true);
    const PlaybackHandle sound1 = audio.Play(clip, Channel::Sound, 1.0f);
    const PlaybackHandle sound2 = audio.Play(clip, Channel::Sound, 1.0f);
    const PlaybackHandle click = audio.Play(clip, Channel::UI, 1.0f);
    ASSERT_EQ(audio.playingCount(), 4);

    // The oldest sound effect goes; the interface sound, though older than sound2, stays.
    const PlaybackHandle sound3 = audio.Play(clip, Channel::Sound, 1.0f);
    // The same id shows that the new playback took over the voice of sound1, the older of the two
    // sounds.
    EXPECT_EQ(sound3.id, sound1.id);
    EXPECT_FALSE(audio.IsPlaying(sound1));
    for (PlaybackHandle h : {music, sound2, click, sound3})
        EXPECT_TRUE(audio.IsPlaying(h));

    // With every sound effect looping, the interface sound is the one left to cut.
    audio.SetLoop(sound2, true);
    audio.SetLoop(sound3, true);
    // The last argument starts it looping at once. That also protects it in the next step, where
    // no voice may be left to cut.
    const PlaybackHandle sound4 = audio.Play(clip, Channel::Sound, 1.0f, true);
    EXPECT_EQ(sound4.id, click.id);
    EXPECT_FALSE(audio.IsPlaying(click));

    // Music and loops only: the new playback is dropped.
    LogCapture log;
    // A dropped playback comes back as an empty handle with a log message, so callers can tell it
    // from one that started.
    EXPECT_TRUE(audio.Play(clip, Channel::UI, 1.0f).empty());
    EXPECT_NE(log.text().find("busy"), std::string::npos);
    for (PlaybackHandle h : {music, sound2, sound3, sound4})
        EXPECT_TRUE(audio.IsPlaying(h));
}

TEST_P(AudioSystemTest, CloseStopsEverythingAndLeavesASilentSystem) {
    // One looping and one plain playback, since Close() has to end both kinds.
    const PlaybackHandle music = audio.Play(clip, Channel::Music, 1.0f, true);
    const PlaybackHandle sound = audio.Play(clip, Channel::Sound, 1.0f);
    audio.SetMasterVolume(0.5f);
    audio.Close();
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_FALSE(audio.IsPlaying(sound));
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.5f);  // settings outlive the device

    // The system must still accept playbacks after Close(), even for a clip loaded while the
    // device was open.
    const PlaybackHandle after = audio.Play(clip, Channel::Sound, 1.0f);
    EXPECT_TRUE(audio.IsPlaying(after));
    // With no mixer left, only Update() moves the playback on; 6 s is past the end of the 5 s
    // clip.
    audio.Update(6);
    EXPECT_FALSE(audio.IsPlaying(after));
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioSystemTest, ::testing::Values(Mode::Silent, Mode::DummyDevice),
                         [](const auto& info) {
                             // The returned text becomes the end of each test's name, so it has to
                             // be unique and a form GoogleTest accepts.
                             return info.param == Mode::Silent ? "Silent" : "DummyDevice";
                         });

// Silent playbacks run on game time given to Update().
class SilentAudio : public ::testing::Test {
  protected:
    // No device is asked for, so this fixture needs no ScopedAudioDriver.
    void SetUp() override {
        ASSERT_FALSE(audio.Open(false));
        clip = AudioClip::Load(folder.Write("half.wav", MakeWav(0.5)));
        ASSERT_TRUE(clip);
    }

    TempFolder folder;
    AudioSystem audio{8};
    std::shared_ptr<AudioClip> clip;
};

TEST_F(SilentAudio, PlaybackEndsAfterItsClipsLengthOfGameTime) {
    const PlaybackHandle h = audio.Play(clip, Channel::Sound, 1.0f);
    // 0.3 s of the 0.5 s clip leaves it playing; the second 0.3 s brings the total to 0.6 s and
    // ends it.
    audio.Update(0.3f);
    audio.Update(-1);  // nonsense time moves nothing
    // A NaN added to the position would stay there and make every later comparison with the clip's
    // length false, so the playback could never end.
    audio.Update(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(audio.IsPlaying(h));
    audio.Update(0.3f);
    EXPECT_FALSE(audio.IsPlaying(h));
    EXPECT_EQ(audio.playingCount(), 0);
    // An ended playback reads as volume 0, just as a stopped one does.
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(h), 0);
}

TEST_F(SilentAudio, LoopSetAfterPlayKeepsItPlayingUntilTakenBack) {
    const PlaybackHandle music = audio.Play(clip, Channel::Music, 1.0f);
    audio.SetLoop(music, true);
    const PlaybackHandle fromStart = audio.Play(clip, Channel::Sound, 1.0f, true);
    const PlaybackHandle once = audio.Play(clip, Channel::Sound, 1.0f);
    // 120 frames of 1/60 s make 2 s, four passes of the half-second clip: enough to end the plain
    // playback and take the loops well past their first end.
    for (int frame = 0; frame < 120; ++frame)
        audio.Update(1.0f / 60);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsLooping(music));
    EXPECT_TRUE(audio.IsPlaying(fromStart));
    EXPECT_FALSE(audio.IsPlaying(once));

    // Taken back, the loop plays out the pass it is in and ends.
    audio.Update(0.1f);
    // The 0.1 s before this moves the music clear of the pass boundary at 2 s, where the rounding
    // of 120 float steps could put it on either side.
    audio.SetLoop(music, false);
    // The music goes from 0.1 s to 0.45 s into its pass and still plays; the next 0.1 s makes 0.55
    // s, past the end at 0.5 s.
    audio.Update(0.35f);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Update(0.1f);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(fromStart));
}

TEST_F(SilentAudio, VolumesOutside0To1AreClampedWithAWarning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float given, kept;
    };
    // The last case lies within range and must pass unchanged and without a warning.
    for (Case c : {Case{2, 1}, {-0.5f, 0}, {nan, 0}, {0.25f, 0.25f}}) {
        LogCapture log;
        audio.SetMasterVolume(c.given);
        audio.SetUIVolume(c.given);
        const PlaybackHandle h = audio.Play(clip, Channel::Sound, c.given);
        EXPECT_FLOAT_EQ(audio.masterVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(audio.uiVolume(), c.kept) << c.given;
        // The kept value counts twice, once as the playback's own volume and once as the master
        // volume: 0.25 * 0.25 = 0.0625. The sound channel's volume is still 1.
        EXPECT_FLOAT_EQ(audio.EffectiveVolume(h), c.kept * c.kept) << c.given;
        // A warning is expected exactly when the value was changed. The comparison is already true
        // for NaN, which equals nothing; isnan spells that case out.
        EXPECT_EQ(log.text().find("[warning]") != std::string::npos,
                  c.given != c.kept || std::isnan(c.given))
            << c.given;
        audio.Stop(h);
    }
}

TEST(AudioSystemVolume, ToMixerVolumeRoundsOntoTheMixersSteps) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float volume;
        int mixer;
    };
    // Volumes are scaled by 128 and rounded to the nearest step: 0.003 gives 0.384 and so 0, while
    // 0.004 gives 0.512 and so 1. Truncating would turn both into 0. Values out of range end at 0
    // or 128, and NaN at 0.
    for (Case c : {Case{0, 0},
                   {1, 128},
                   {0.5f, 64},
                   {0.25f, 32},
                   {0.003f, 0},
                   {0.004f, 1},
                   {-1, 0},
                   {7, 128},
                   {nan, 0}})
        EXPECT_EQ(AudioSystem::ToMixerVolume(c.volume), c.mixer) << c.volume;
}

TEST(AudioSystemOpen, NoDeviceFallsBackToSilentAndStillPlays) {
    TempFolder folder;
    // SDL knows no driver of this name, so opening a device has to fail whatever hardware the
    // machine has.
    ScopedAudioDriver noDevice("no-such-audio-driver");
    AudioSystem audio;
    LogCapture log;
    EXPECT_FALSE(audio.Open(true));
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_NE(log.text().find("silent"), std::string::npos) << log.text();

    auto clip = AudioClip::Load(folder.Write("beep.wav", MakeWav(0.2)));
    ASSERT_TRUE(clip);
    const PlaybackHandle h = audio.Play(clip, Channel::UI, 1.0f);
    EXPECT_TRUE(audio.IsPlaying(h));
    // 0.25 s of game time is past the 0.2 s clip, so the fallback keeps time like a system opened
    // silent on purpose.
    audio.Update(0.25f);
    EXPECT_FALSE(audio.IsPlaying(h));
}

TEST(AudioSystemOpen, PlayingNoClipGivesAnEmptyHandle) {
    // Open() is never called here; a missing clip has to be refused in that state as well.
    AudioSystem audio;
    LogCapture log;
    const PlaybackHandle h = audio.Play(nullptr, Channel::Sound, 1.0f);
    EXPECT_TRUE(h.empty());
    EXPECT_FALSE(audio.IsPlaying(h));
    EXPECT_NE(log.text().find("without a clip"), std::string::npos);
}

}  // namespace
