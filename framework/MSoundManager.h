// The game's one entry to sound: its named clips, three ways to play one (effect, music,
// interface sound), and the global on/off switch kept in the settings under "GlobalVolume".
#pragma once

#include <map>
#include <memory>
#include <string>

#include "audio/PlaybackHandle.h"
#include "core/Component.h"

namespace platform {
class AudioClip;
}

struct SoundDemoAudioData {
    std::shared_ptr<platform::AudioClip> audioclip;
    platform::PlaybackHandle audio;  // the last playback of this name
};

class MSoundManager : public platform::Component {
  public:
    static std::map<std::string, SoundDemoAudioData>& soundDemoAudioDatas();

    static void AddSoundDemoAudioData(const std::string& _strID,
                                      std::shared_ptr<platform::AudioClip> _dataAudioClip);
    static void PlaySound(const std::string& _strID, float vol);
    static void PlayMusic(const std::string& _strID, float vol);
    static void PlayUISound(const std::string& _strID, float vol);
    static void GlobalVolumeChanged(float _value);
    static void GlobalMusicVolumeChanged(float _value);
    static void GlobalSoundVolumeChanged(float _value);
    static void StopAllSound();
    static void OpenAllSound();
    static bool isAllVolumeOn();

    // Fills the sound table when the object is made.
    void Awake() override;
};
