// Writes the save of a player late in the game (late-game/LateGame.h) as the database of a
// data folder, for measuring a real process (tools/measure-*.sh). Only the folder's database
// is replaced.
//
//   make_late_game_save DIR
#include <cstdio>
#include <string>

#include "late-game/LateGame.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    const late_game::Save& save = late_game::TheSave();
    if (!save.error.empty()) {
        std::fprintf(stderr, "the late-game save cannot be made: %s\n", save.error.c_str());
        return 1;
    }
    std::string error;
    if (!late_game::WriteToFolder(save, argv[1], &error)) {
        std::fprintf(stderr, "the save cannot be written to %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::printf("late-game save written to %s/scrapline.db\n", argv[1]);
    return 0;
}
