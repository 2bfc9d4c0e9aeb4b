/*
 * Lets the resource system load clips by a path without extension, resolved to an .ogg or .wav
 * file.
 */
#include <spdlog/spdlog.h>

#include <string>

#include "audio/AudioClip.h"
#include "resources/Resources.h"

namespace platform {

void AudioClip::RegisterLoader() {
    Resources::RegisterLoader<AudioClip>([](std::string_view path) -> std::shared_ptr<Asset> {
        auto file = Resources::Resolve(path, {".ogg", ".wav"});
        if (!file) {
            spdlog::error("Sound not found: '{}' (no .ogg or .wav file)", path);
            return nullptr;
        }
        auto clip = Load(*file);
        // Load named the clip by its whole path; "sound/BGM.ogg" becomes "BGM" here.
        if (clip) clip->set_name(file->stem().string());
        return clip;
    });
}

}  // namespace platform
