// The parts of a run that the command line switches on: sound, the dumps
// written at exit and the progress line.
#pragma once

#include <filesystem>
#include <string>

namespace RunHooks {

void OpenAudio(bool withDevice);
void CloseAudio();
// Engine systems of the game's run (sound), added before rendering.
void AddSystems();
// The dumps; false when the file could not be written.
bool DumpUi(const std::filesystem::path& file);
bool DumpState(const std::filesystem::path& file);
bool DumpWorld(const std::filesystem::path& file);
std::string ProgressLine();

}  // namespace RunHooks
