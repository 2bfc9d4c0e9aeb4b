// The parts of a run that the command line switches on: sound, the scripted input, the dumps
// written at exit and the progress line.
#pragma once

#include <filesystem>
#include <string>

namespace RunHooks {

void OpenAudio(bool withDevice);
void CloseAudio();
// Engine systems of the game's run (sound), added before rendering.
void AddSystems();
bool LoadScript(const std::filesystem::path& file);
void BeforeFrame();
void DumpUi(const std::filesystem::path& file);
void DumpState(const std::filesystem::path& file);
void DumpWorld(const std::filesystem::path& file);
std::string ProgressLine();

}  // namespace RunHooks
