#include "app/RunHooks.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

#include "audio/AudioPump.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "data/GameDataUtils.h"
#include "data/StateDump.h"
#include "ui/UiDump.h"

namespace {
std::unique_ptr<platform::AudioSystem> g_audio;
std::unique_ptr<platform::AudioPump> g_pump;

bool WriteJson(const std::filesystem::path& file, const nlohmann::json& j) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    if (!out) {
        platform::Log::Error("cannot write " + file.string());
        return false;
    }
    out << j.dump(2) << "\n";
    return static_cast<bool>(out);
}
}  // namespace

namespace RunHooks {

void OpenAudio(bool withDevice) {
    g_audio = std::make_unique<platform::AudioSystem>();
    g_audio->Open(withDevice);
    g_pump = std::make_unique<platform::AudioPump>();
}

void CloseAudio() {
    if (g_pump) platform::Engine::Get().RemoveSystem(g_pump.get());
    g_pump.reset();
    if (g_audio) g_audio->Close();
    g_audio.reset();
}

void AddSystems() {
    if (g_pump) platform::Engine::Get().AddSystem(g_pump.get());
}

bool LoadScript(const std::filesystem::path& file) {
    platform::Log::Warning("scripted input is not built yet; ignoring " + file.string());
    return true;
}

void BeforeFrame() {}

void DumpUi(const std::filesystem::path& file) { WriteJson(file, platform::DumpUiTree()); }

void DumpState(const std::filesystem::path& file) { WriteJson(file, DumpGameState()); }

std::string ProgressLine() {
    return "cash " + GameDataUtils::getUnitOnePointString(GameDataUtils::_currentMoney, 1) +
           ", collected " +
           GameDataUtils::getUnitOnePointString(GameDataUtils::_collectMoney, 1);
}

}  // namespace RunHooks
