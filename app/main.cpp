/*
 * Parses the options, tries the save tools, then runs the game; an exit code from either, even 0,
 * ends the program.
 */
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/SaveCommands.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    if (auto exitCode = RunSaveCommand(options, argv[0])) return *exitCode;
    GameApp app(std::move(options), argv[0]);
    return app.Run();
}
