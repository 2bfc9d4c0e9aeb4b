/*
 * Runs playbacks on a fixed table of voices, where voice i is also mixer channel i. Play takes a
 * voice, fills it and starts its clip on the mixer, or leaves it silent to be timed by Update.
 * Calls that take a handle go through Find, which turns it back into a voice index and turns down
 * handles whose playback is over. Update restarts loops and releases finished voices, so it must
 * run every frame. The mixer thread shares only the byte counters, from which SetLoop learns
 * whether a playback has been mixed yet and how far its pass has come.
 */
#include "audio/AudioSystem.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "audio/MixerDevice.h"

namespace platform {

// The header writes the value out without including SDL_mixer, so a mismatch has to stop the build
// here.
static_assert(AudioSystem::kMaxMixerVolume == MIX_MAX_VOLUME);

namespace {

constexpr int kMaxVoiceCount = 256;

AudioSystem* g_current = nullptr;
// Separate from g_current: a newer system becomes the current one while an older one may still
// hold the device.
const AudioSystem* g_deviceOwner = nullptr;

// Runs on the mixer thread for every stretch of a voice it mixes: count, nothing more.
void CountMixedBytes(int /*channel*/, void* /*stream*/, int length, void* counter) {
    // Relaxed order is enough, since the count publishes no other data to the main thread.
    static_cast<std::atomic<std::uint64_t>*>(counter)->fetch_add(static_cast<std::uint64_t>(length),
                                                                 std::memory_order_relaxed);
}

float ClampVolume(float volume, const char* what) {
    // Tested first because comparisons with NaN are false, so it would slip through the range
    // check below.
    if (std::isnan(volume)) {
        spdlog::warn("The {} is not a number; using 0", what);
        return 0;
    }
    if (volume < 0 || volume > 1) {
        const float clamped = std::clamp(volume, 0.0f, 1.0f);
        spdlog::warn("The {} {} is outside 0 to 1; using {}", what, volume, clamped);
        return clamped;
    }
    return volume;
}

}  // namespace

AudioSystem::AudioSystem(int voiceCount) {
    if (voiceCount < 1 || voiceCount > kMaxVoiceCount) {
        spdlog::warn("An AudioSystem cannot have {} voices; it gets {}", voiceCount,
                     kDefaultVoiceCount);
        voiceCount = kDefaultVoiceCount;
    }
    voices_.resize(static_cast<std::size_t>(voiceCount));
    // The mixer thread is given pointers to these counters, so the array must not be reallocated
    // while the device is open, and it needs one entry per voice.
    mixedBytes_ = std::make_unique<std::atomic<std::uint64_t>[]>(voices_.size());
    g_current = this;
}

AudioSystem::~AudioSystem() {
    Close();
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::current() {
    return g_current;
}

bool AudioSystem::Open(bool wantDevice) {
    // Closing first also gives up this system's own hold on the device, so a reopening is not
    // taken for a second owner.
    Close();
    if (!wantDevice) return false;
    if (g_deviceOwner) {
        spdlog::warn("Another AudioSystem holds the audio device; this one runs silent");
        return false;
    }
    device_ = OpenMixerDevice(voiceCount());
    if (!device_) return false;
    g_deviceOwner = this;
    return true;
}

void AudioSystem::Close() {
    // Voices are halted while the device is still open, before their channels go away.
    StopAll();
    if (!device_) return;
    CloseMixerDevice();
    device_.reset();
    g_deviceOwner = nullptr;
}

PlaybackHandle AudioSystem::Play(std::shared_ptr<const AudioClip> clip, Channel channel,
                                 float volume, bool loop) {
    if (!clip) {
        spdlog::warn("A sound was played without a clip; nothing plays");
        return {};
    }
    const int index = TakeVoice();
    if (index < 0) {
        spdlog::warn("All {} voices are busy with music or looping sounds; '{}' is not played",
                     voiceCount(), clip->name());
        return {};
    }
    // The new generation is what makes handles to the voice's earlier playbacks stop matching.
    // After the counter wraps round, 0 is skipped.
    if (++lastGeneration_ == 0) ++lastGeneration_;  // 0 never names a playback
    Voice& v = voices_[static_cast<std::size_t>(index)];
    v = Voice{};
    v.generation = lastGeneration_;
    v.started = ++startCount_;
    v.active = true;
    v.loop = loop;
    v.channel = channel;
    v.volume = ClampVolume(volume, "playback volume");
    v.clip = std::move(clip);

    if (device_) {
        // The mixer plays the samples as they are, so they must be in exactly the open device's
        // format. Otherwise the voice stays off the mixer and Update() times it.
        if (v.clip->chunk() && v.clip->decodedFor() == device_) {
            Mix_Volume(index, ToMixerVolume(Effective(v)));  // before the first buffer
            v.onMixer = StartOnMixer(index, loop);
            v.mixerLooping = v.onMixer && loop;
            if (!v.onMixer)
                spdlog::warn("'{}' could not start on the mixer ({}); it plays silently",
                             v.clip->name(), Mix_GetError());
        } else {
            spdlog::warn("'{}' was loaded while no audio device was open; it plays silently",
                         v.clip->name());
        }
    }
    return {static_cast<std::uint32_t>(index), v.generation};
}

bool AudioSystem::IsPlaying(PlaybackHandle handle) const {
    return Find(handle) >= 0;
}

bool AudioSystem::IsLooping(PlaybackHandle handle) const {
    const int i = Find(handle);
    return i >= 0 && voices_[static_cast<std::size_t>(i)].loop;
}

void AudioSystem::Stop(PlaybackHandle handle) {
    const int i = Find(handle);
    if (i >= 0) Halt(i);
}

void AudioSystem::StopAll() {
    for (int i = 0; i < voiceCount(); ++i)
        if (voices_[static_cast<std::size_t>(i)].active) Halt(i);
}

void AudioSystem::SetLoop(PlaybackHandle handle, bool loop) {
    const int i = Find(handle);
    if (i < 0) return;
    Voice& v = voices_[static_cast<std::size_t>(i)];
    if (v.loop == loop) return;
    v.loop = loop;
    if (!v.onMixer) return;  // silent playbacks read the flag in Update()

    // A count of 0 means that nothing has been mixed since the last start, so restarting the
    // channel cannot be heard.
    const bool heard = mixedBytes_[static_cast<std::size_t>(i)].load() > 0;
    if (loop) {
        if (v.mixerLooping) {
            Mix_ExpireChannel(i, -1);  // takes back an end-of-pass stop asked for earlier
        } else if (!heard && StartOnMixer(i, true)) {
            v.mixerLooping = true;
        }
        // Otherwise this pass plays out and Update() starts the endless loop after it.
    } else if (v.mixerLooping) {
        // An unheard loop is simply started again as a single pass; one already heard gets a stop
        // at the end of its pass.
        if (!heard && StartOnMixer(i, false))
            v.mixerLooping = false;
        else
            EndOnMixerLoop(i);
    }
}

void AudioSystem::SetVolume(PlaybackHandle handle, float volume) {
    const int i = Find(handle);
    if (i < 0) return;
    voices_[static_cast<std::size_t>(i)].volume = ClampVolume(volume, "playback volume");
    ApplyVolume(i);
}

float AudioSystem::EffectiveVolume(PlaybackHandle handle) const {
    const int i = Find(handle);
    return i < 0 ? 0.0f : Effective(voices_[static_cast<std::size_t>(i)]);
}

int AudioSystem::ToMixerVolume(float volume) {
    if (!(volume > 0)) return 0;  // NaN too
    // 0.5 becomes 64; 0.004 gives 0.512 and rounds up to 1, while 0.003 gives 0.384 and is silent.
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * kMaxMixerVolume));
}

void AudioSystem::SetMasterVolume(float volume) {
    master_ = ClampVolume(volume, "master volume");
    ApplyAllVolumes();
}

void AudioSystem::SetMusicVolume(float volume) {
    SetCategoryVolume(Channel::Music, volume, "music volume");
}

void AudioSystem::SetSoundVolume(float volume) {
    SetCategoryVolume(Channel::Sound, volume, "sound volume");
}

void AudioSystem::SetUIVolume(float volume) {
    SetCategoryVolume(Channel::UI, volume, "interface sound volume");
}

void AudioSystem::Update(float dt) {
    // A negative, infinite or NaN frame time counts as no time, so a position cannot run backwards
    // or turn into NaN.
    const double step = std::isfinite(dt) && dt > 0 ? dt : 0.0;
    for (int i = 0; i < voiceCount(); ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (!v.active) continue;
        if (v.onMixer) {
            if (Mix_Playing(i)) continue;
            if (!v.loop) {
                Release(i);
            } else if (StartOnMixer(i, true)) {
                v.mixerLooping = true;
            } else {
                spdlog::warn("'{}' could not start its loop again ({}); it loops silently",
                             v.clip->name(), Mix_GetError());
                // From here on the loop is timed like any silent playback, starting at the
                // beginning of a pass.
                v.onMixer = false;
                v.mixerLooping = false;
                v.position = 0;
            }
            continue;
        }
        v.position += step;
        const double length = v.clip->exactLength();
        if (v.position < length) continue;
        // The overshoot carries into the next pass: with a 2 second clip, 2.05 becomes 0.05, and a
        // long frame reaching 5 becomes 1.
        if (v.loop)
            v.position = std::fmod(v.position, length);
        else
            Release(i);
    }
}

int AudioSystem::playingCount() const {
    int count = 0;
    for (int i = 0; i < voiceCount(); ++i)
        count += Live(i) ? 1 : 0;
    return count;
}

void AudioSystem::SetCategoryVolume(Channel c, float volume, const char* what) {
    categoryVolumes_[static_cast<int>(c)] = ClampVolume(volume, what);
    ApplyAllVolumes();
}

float AudioSystem::Effective(const Voice& v) const {
    // For example 0.5 x 0.8 x 0.5 gives 0.2, which ToMixerVolume turns into step 26.
    return v.volume * categoryVolume(v.channel) * master_;
}

void AudioSystem::ApplyVolume(int voice) {
    const Voice& v = voices_[static_cast<std::size_t>(voice)];
    if (v.active && v.onMixer) Mix_Volume(voice, ToMixerVolume(Effective(v)));
}

void AudioSystem::ApplyAllVolumes() {
    for (int i = 0; i < voiceCount(); ++i)
        ApplyVolume(i);
}

// A playback counts until Update() lets it go, except that a one-pass playback the mixer has
// already finished counts as over at once.
bool AudioSystem::Live(int voice) const {
    const Voice& v = voices_[static_cast<std::size_t>(voice)];
    return v.active && (!v.onMixer || v.loop || Mix_Playing(voice) != 0);
}

int AudioSystem::Find(PlaybackHandle handle) const {
    if (handle.empty() || handle.id >= voices_.size()) return -1;
    const int i = static_cast<int>(handle.id);
    // The generation tells apart successive playbacks on one voice; Live then turns down a
    // playback that has ended, even if its voice was not used again.
    if (voices_[handle.id].generation != handle.generation || !Live(i)) return -1;
    return i;
}

// Returns a released voice ready to be filled, or -1. Free voices come first, then the oldest
// one-pass sound effect, then the oldest one-pass interface sound.
int AudioSystem::TakeVoice() {
    for (int i = 0; i < voiceCount(); ++i) {
        if (Live(i)) continue;
        // Not live but still active: the mixer finished this pass and Update() has not let it go
        // yet.
        if (voices_[static_cast<std::size_t>(i)].active) Release(i);
        return i;
    }
    int taken = OldestCuttable(Channel::Sound);
    if (taken < 0) taken = OldestCuttable(Channel::UI);
    if (taken >= 0) Halt(taken);
    return taken;
}

int AudioSystem::OldestCuttable(Channel channel) const {
    int oldest = -1;
    for (int i = 0; i < voiceCount(); ++i) {
        const Voice& v = voices_[static_cast<std::size_t>(i)];
        // Looping voices are passed over, and music is spared because TakeVoice never asks for
        // that channel.
        if (!v.active || v.loop || v.channel != channel) continue;
        if (oldest < 0 || v.started < voices_[static_cast<std::size_t>(oldest)].started) oldest = i;
    }
    return oldest;
}

// (Re)starts the voice's clip from its beginning. Effects end with a channel's playback, so the
// byte counter is hooked on again each time.
bool AudioSystem::StartOnMixer(int voice, bool loop) {
    const Voice& v = voices_[static_cast<std::size_t>(voice)];
    // The channel is halted before the counter is cleared, so bytes of the old playback cannot be
    // added to the new count. The counter must be zero and hooked on before the channel starts, or
    // the first buffers would be miscounted.
    Mix_HaltChannel(voice);
    Mix_UnregisterAllEffects(voice);
    auto& counter = mixedBytes_[static_cast<std::size_t>(voice)];
    counter.store(0);
    Mix_RegisterEffect(voice, CountMixedBytes, nullptr, &counter);
    return Mix_PlayChannel(voice, v.clip->chunk(), loop ? -1 : 0) == voice;
}

// The mixer cannot take back an endless loop, so the channel is told to stop when the pass
// it is mixing now ends (to within one mixing buffer).
void AudioSystem::EndOnMixerLoop(int voice) {
    const Voice& v = voices_[static_cast<std::size_t>(voice)];
    const std::uint64_t passBytes = v.clip->chunk()->alen;
    const std::uint64_t mixed = mixedBytes_[static_cast<std::size_t>(voice)].load();
    // With a pass of 1000 bytes and 2300 mixed, the current pass is 300 bytes in and 700 are left.
    // Exactly on a boundary a whole pass is left. Load refuses clips without samples, so the
    // divisor is not 0.
    const std::uint64_t left = passBytes - mixed % passBytes;
    const double ms = std::ceil(static_cast<double>(left) * 1000.0 / device_->bytesPerSecond());
    // The limit must be positive, as -1 would remove it instead of setting one.
    Mix_ExpireChannel(voice, std::max(1, static_cast<int>(ms)));
}

void AudioSystem::Halt(int voice) {
    // A silent voice has no sound on its channel to halt.
    if (voices_[static_cast<std::size_t>(voice)].onMixer) Mix_HaltChannel(voice);
    Release(voice);
}

// The channel must have stopped before this is called, because dropping the clip may free the
// samples it reads. The generation stays, and old handles fail because the voice is no longer
// active.
void AudioSystem::Release(int voice) {
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    v.active = false;
    v.onMixer = false;
    v.mixerLooping = false;
    v.clip.reset();
}

}  // namespace platform
