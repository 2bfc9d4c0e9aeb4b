/*
 * Builds the full clip list by running each generator once per sound, with all push levels before
 * the back levels, then music and button.
 */
#include "ClipCatalog.h"

#include "ButtonSound.h"
#include "Music.h"
#include "PressSounds.h"

namespace soundgen {

std::vector<Clip> MakeAllClips() {
    std::vector<Clip> clips;
    for (int level = 0; level < kPressLevels; ++level)
        clips.push_back(MakePushSound(level));
    for (int level = 0; level < kPressLevels; ++level)
        clips.push_back(MakeBackSound(level));
    clips.push_back(MakeBackgroundMusic());
    clips.push_back(MakeButtonSound());
    return clips;
}

}  // namespace soundgen
