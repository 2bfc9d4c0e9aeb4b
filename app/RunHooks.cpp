/*
 * Keeps the run's audio system and its pump, and writes the game's live state out as JSON or a
 * line of text. OpenAudio makes both audio objects, AddSystems hands the pump to the engine, and
 * CloseAudio takes it back and destroys them, so that order matters. The three dumps gather their
 * JSON from different sources and share one writer, whose result they return.
 */
#include "app/RunHooks.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "audio/AudioPump.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/WorldDump.h"
#include "data/GameDataUtils.h"
#include "data/MoneyText.h"
#include "data/StateDump.h"
#include "factory/MapRoot.h"
#include "render/ScreenRect.h"
#include "ui/UiDump.h"

namespace {
std::unique_ptr<platform::AudioSystem> g_audio;
std::unique_ptr<platform::AudioPump> g_pump;

bool WriteJson(const std::filesystem::path& file, const nlohmann::json& j) {
    std::error_code ec;
    // A folder that cannot be made is not reported here; opening the file then fails and tells the
    // error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    if (!out) {
        platform::Log::TellError("cannot write " + file.string());
        return false;
    }
    out << j.dump(2) << "\n";
    return static_cast<bool>(out);
}
}  // namespace

namespace RunHooks {

// Whether a sound output may exist: without a sound card or a sound server, trying one only
// fills the terminal with the sound library's complaints.
bool SoundOutputLikely() {
    std::error_code ec;
    // Being set is enough, even to an empty text, since getenv returns null only for an unset
    // variable.
    if (std::getenv("PULSE_SERVER") || std::getenv("SDL_AUDIODRIVER")) return true;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path r(run);
        if (std::filesystem::exists(r / "pulse" / "native", ec) ||
            std::filesystem::exists(r / "pipewire-0", ec))
            return true;
    }
    return false;
}

void OpenAudio(bool withDevice) {
    g_audio = std::make_unique<platform::AudioSystem>();
    // A missing output only turns the device off: the system and the pump are still made, so a
    // silent run takes the same path.
    if (withDevice && !SoundOutputLikely()) {
        platform::Log::Info("no sound card or sound server found; playing silent");
        withDevice = false;
    }
    g_audio->Open(withDevice);
    g_pump = std::make_unique<platform::AudioPump>();
}

void CloseAudio() {
    // The engine was given a raw pointer, so the pump leaves it before being destroyed. The null
    // checks let this run twice or without OpenAudio.
    if (g_pump) platform::Engine::Get().RemoveSystem(g_pump.get());
    g_pump.reset();
    if (g_audio) g_audio->Close();
    g_audio.reset();
}

void AddSystems() {
    if (g_pump) platform::Engine::Get().AddSystem(g_pump.get());
}

bool DumpUi(const std::filesystem::path& file) {
    return WriteJson(file, platform::DumpUiTree());
}

// With no factory map alive, "arrived" is written as false instead of being left out.
bool DumpState(const std::filesystem::path& file) {
    nlohmann::json state = DumpGameState();
    // Whether the truck has arrived is the factory map's to say.
    state["truck"]["arrived"] = MapRoot::_instance && MapRoot::_instance->isGainTruck;
    return WriteJson(file, state);
}

std::string ProgressLine() {
    return "cash " + MoneyText(GameDataUtils::_currentMoney) + ", collected " +
           MoneyText(GameDataUtils::_collectMoney);
}

}  // namespace RunHooks

namespace RunHooks {
bool DumpWorld(const std::filesystem::path& file) {
    // Drawn sprites say where they are on the screen, in the interface dump's pixels.
    return WriteJson(file, platform::DumpWorld([](platform::GameObject* go, nlohmann::json& e) {
                         // An object without a screen rectangle gets no "screenRect" key at all,
                         // so readers must expect it to be missing.
                         if (auto r = platform::SpriteScreenRect(go))
                             e["screenRect"] = {r->x, r->y, r->width, r->height};
                     }));
}
}  // namespace RunHooks
