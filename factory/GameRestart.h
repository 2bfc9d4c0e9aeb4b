// Starting the game over inside the running program, for a saved game that was replaced while
// it played (an import, a restored backup): between two frames every object goes (the last
// save of the old state is not made: the replaced save is on disk already and nothing that
// goes away saves), the game's state returns to before loading, and the loading scene loads
// the new save exactly as a start of the program would. The window, the sound and the host
// stay.
#pragma once

namespace GameRestart {

// Asks for the restart between this frame and the next. Until then nothing saves.
void Request();
// A restart has been asked for and not yet run.
bool Pending();
// Forgets a restart that was asked for (a test's game torn down before its next frame).
void Cancel();

}  // namespace GameRestart
