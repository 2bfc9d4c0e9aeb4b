// The engine's sound facility, on SDL_mixer. Clips play on a fixed set of voices (one mixer
// channel each) in three categories, each with a volume of its own under a master volume:
//   Music: playback volume x music volume x master volume
//   Sound: playback volume x sound volume x master volume
//   UI:    playback volume x UI volume    x master volume
// The UI volume starts at 1 and is set on its own, so interface sounds can stay audible while
// effects are turned down; the master volume silences everything. Volumes run from 0 to 1
// (others are clamped, with a warning). Changing any of them rescales every playback already
// running at once, so muting is immediate.
//
// Without an audio device (headless runs, CI, Open(false), or before Open) the system runs
// silent: every call behaves the same, handles are handed out, volumes and loop flags kept,
// and a playback ends once Update() has advanced its clip's length of time, unless it loops.
//
// Voices: playbacks may overlap, one voice each. When all voices are busy, a new playback
// takes the voice of the oldest non-looping sound effect, else of the oldest non-looping
// interface sound; music and looping playbacks are never cut off. When no voice can be
// taken the playback is dropped with a warning and its handle is empty.
//
// Looping after the start: SetLoop(handle, true) before the mixer has mixed any of the
// playback restarts it as an endless mixer loop (nothing audible is repeated); later, the
// playback finishes its pass and Update() starts it again, looping endlessly from then on.
// SetLoop(false) on a running loop lets the current pass play out.
//
// Main thread only. The mixer thread does nothing but count the bytes it mixed per voice;
// restarts and clean-up happen in Update(), never in mixer callbacks. One AudioSystem at a
// time can hold the device; another one opened meanwhile runs silent.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioFormat.h"
#include "audio/PlaybackHandle.h"

namespace platform {

class AudioSystem {
  public:
    enum class Channel { Music, Sound, UI };

    static constexpr int kDefaultVoiceCount = 32;
    static constexpr int kMaxMixerVolume = 128;  // MIX_MAX_VOLUME

    explicit AudioSystem(int voiceCount = kDefaultVoiceCount);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system made last, until it is destroyed (nullptr then), for code that reaches
    // sound through a static entry point.
    static AudioSystem* current();

    // Opens the sound output when `wantDevice` and one is available; otherwise runs silent.
    // True when sound reaches a device. Reopening stops everything playing first.
    bool Open(bool wantDevice);
    // Stops all playbacks and releases the device; the system runs silent afterwards.
    void Close();
    bool deviceOpen() const { return device_.has_value(); }
    const std::optional<AudioFormat>& deviceFormat() const { return device_; }

    // Starts a playback of the clip. No clip, or no voice to be had, gives an empty handle.
    PlaybackHandle Play(std::shared_ptr<const AudioClip> clip, Channel channel, float volume,
                        bool loop = false);
    bool IsPlaying(PlaybackHandle handle) const;
    bool IsLooping(PlaybackHandle handle) const;
    void Stop(PlaybackHandle handle);
    void StopAll();
    void SetLoop(PlaybackHandle handle, bool loop);
    // The playback's own volume, the first factor of its effective volume.
    void SetVolume(PlaybackHandle handle, float volume);
    // 0 to 1: what the playback is heard at now (0 once it is no longer playing).
    float EffectiveVolume(PlaybackHandle handle) const;
    // 0 to 1 onto the mixer's 0 to kMaxMixerVolume, rounded to the nearest step.
    static int ToMixerVolume(float volume);

    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void SetUIVolume(float volume);
    float masterVolume() const { return master_; }
    float musicVolume() const { return categoryVolume(Channel::Music); }
    float soundVolume() const { return categoryVolume(Channel::Sound); }
    float uiVolume() const { return categoryVolume(Channel::UI); }

    // Once a frame, from the main thread, with the frame's unscaled seconds (sound does not
    // slow down with the game): loops whose pass ended start again, finished playbacks are
    // let go, silent playbacks advance.
    void Update(float dt);

    int voiceCount() const { return static_cast<int>(voices_.size()); }
    int playingCount() const;

  private:
    struct Voice {
        std::uint32_t generation = 0;
        std::uint64_t started = 0;  // start order, to find the oldest
        bool active = false;
        bool onMixer = false;       // false: a silent playback timed by Update()
        bool loop = false;          // what was asked for
        bool mixerLooping = false;  // the mixer channel runs an endless loop
        Channel channel = Channel::Sound;
        float volume = 1;
        double position = 0;                    // silent playbacks: seconds played
        std::shared_ptr<const AudioClip> clip;  // alive while the mixer reads its samples
    };

    float categoryVolume(Channel c) const { return categoryVolumes_[static_cast<int>(c)]; }
    void SetCategoryVolume(Channel c, float volume, const char* what);
    float Effective(const Voice& v) const;
    void ApplyVolume(int voice);
    void ApplyAllVolumes();

    bool Live(int voice) const;
    int Find(PlaybackHandle handle) const;
    int TakeVoice();
    int OldestCuttable(Channel channel) const;
    bool StartOnMixer(int voice, bool loop);
    void EndOnMixerLoop(int voice);
    void Halt(int voice);
    void Release(int voice);

    std::vector<Voice> voices_;
    // Bytes the mixer has mixed of each voice's playback, counted on the mixer thread.
    std::unique_ptr<std::atomic<std::uint64_t>[]> mixedBytes_;
    std::optional<AudioFormat> device_;
    float master_ = 1;
    std::array<float, 3> categoryVolumes_{1, 1, 1};
    std::uint32_t lastGeneration_ = 0;
    std::uint64_t startCount_ = 0;
};

}  // namespace platform
