/*
 * Plays named clips through whatever audio system is current at the call and sets that system's
 * volumes. Awake loads the clips into one table shared by the whole program; the play calls look
 * names up there, so a name is unknown until Awake has run or the clip was added by hand. Of the
 * volumes only the master one is stored, and the on/off answer is read back from that stored
 * value.
 */
#include "framework/MSoundManager.h"

#include "audio/AudioClip.h"
#include "audio/AudioSystem.h"
#include "core/Log.h"
#include "resources/Resources.h"
#include "store/Prefs.h"

using platform::AudioSystem;

namespace {
constexpr const char* kVolumeKey = "GlobalVolume";

const std::pair<const char*, const char*> kSounds[] = {
    {"MotionPush0", "sound/push0"}, {"MotionPush1", "sound/push1"}, {"MotionPush2", "sound/push2"},
    {"MotionPush3", "sound/push3"}, {"MotionBack0", "sound/back0"}, {"MotionBack1", "sound/back1"},
    {"MotionBack2", "sound/back2"}, {"MotionBack3", "sound/back3"}, {"BGM", "sound/BGM"},
    {"Button", "sound/Button"},
};

// An unknown name is logged and skipped. Without a current audio system nothing is played and the
// entry keeps its old handle. Looping is set through the new handle, so it has to follow Play.
void Play(const std::string& id, float vol, AudioSystem::Channel channel, bool loop) {
    auto& table = MSoundManager::soundDemoAudioDatas();
    auto it = table.find(id);
    if (it == table.end()) {
        platform::Log::Error("no sound named " + id);
        return;
    }
    AudioSystem* audio = AudioSystem::current();
    if (!audio) return;
    it->second.audio = audio->Play(it->second.audioclip, channel, vol);
    if (loop) audio->SetLoop(it->second.audio, true);
}
}  // namespace

std::map<std::string, SoundDemoAudioData>& MSoundManager::soundDemoAudioDatas() {
    static std::map<std::string, SoundDemoAudioData> table;
    return table;
}

void MSoundManager::Awake() {
    for (auto& [name, path] : kSounds)
        AddSoundDemoAudioData(name, platform::Resources::Load<platform::AudioClip>(path));
}

void MSoundManager::AddSoundDemoAudioData(const std::string& id,
                                          std::shared_ptr<platform::AudioClip> clip) {
    // Adding a name again replaces its clip and empties the handle of its last playback.
    soundDemoAudioDatas()[id] = SoundDemoAudioData{std::move(clip), {}};
}

void MSoundManager::PlaySound(const std::string& id, float vol) {
    Play(id, vol, AudioSystem::Channel::Sound, false);
}

void MSoundManager::PlayMusic(const std::string& id, float vol) {
    Play(id, vol, AudioSystem::Channel::Music, true);
}

void MSoundManager::PlayUISound(const std::string& id, float vol) {
    Play(id, vol, AudioSystem::Channel::UI, false);
}

// The value is stored even when no audio system is there to receive it.
void MSoundManager::GlobalVolumeChanged(float value) {
    if (AudioSystem* audio = AudioSystem::current()) audio->SetMasterVolume(value);
    platform::Prefs::SetFloat(kVolumeKey, value);
}

void MSoundManager::GlobalMusicVolumeChanged(float value) {
    if (AudioSystem* audio = AudioSystem::current()) audio->SetMusicVolume(value);
}

void MSoundManager::GlobalSoundVolumeChanged(float value) {
    if (AudioSystem* audio = AudioSystem::current()) audio->SetSoundVolume(value);
}

// Sets the three volumes to 0 without ending a playback. The stored master value becomes 0 as
// well, so isAllVolumeOn then answers false.
void MSoundManager::StopAllSound() {
    GlobalVolumeChanged(0);
    GlobalMusicVolumeChanged(0);
    GlobalSoundVolumeChanged(0);
}

void MSoundManager::OpenAllSound() {
    GlobalVolumeChanged(1);
    GlobalMusicVolumeChanged(1);
    GlobalSoundVolumeChanged(1);
}

// Just the exact value 1 counts as on: a stored 0.5 answers false.
bool MSoundManager::isAllVolumeOn() {
    // A first start has no stored switch yet and plays with sound; after that the player's
    // choice holds.
    return platform::Prefs::GetFloat(kVolumeKey, 1.0f) == 1.0f;
}
