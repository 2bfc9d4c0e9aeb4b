// Fuzzes the way host messages reach the game: an arbitrary method name and text, delivered
// to the services object, where the bridge parses the text and the services act on
// "receivedAdMsg". Input: the method name, a newline, then the message text (an input without
// a newline is all text, for the method "ReceiveMessage").
//
//   clang++ build: CC=clang CXX=clang++ cmake -DSCRAPLINE_FUZZ=ON ... (see docs/fuzzing.md)
//   ./bridge_fuzz -max_total_time=300 -dict=fuzz/bridge.dict fuzz/corpus/bridge
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "data/DBManager.h"
#include "host/DesktopHost.h"
#include "host/HostMessage.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"

namespace {

struct Game {
    std::shared_ptr<platform::DesktopHost> host;
    SDKSupervisorDemo* sdk = nullptr;
    int rewards = 0;

    Game() {
        spdlog::set_level(spdlog::level::off);
        platform::Prefs::UseMemory();
        platform::HostSettings s;
        s.video = platform::VideoAvailability::Always;
        s.params = R"({"isCommonLog":1})";
        host = std::make_shared<platform::DesktopHost>(s);
        host->ScriptVideos(platform::ScriptedVideo::Endless);
        platform::NativeHost::Install(host);
        platform::Engine::Get().AddSystem(host.get());
        auto* object = platform::GameObject::Create("SDK");
        object->AddComponent<DBManager>();
        sdk = object->AddComponent<SDKSupervisorDemo>();
        sdk->init();
        Request();
    }

    // A reward asks for the next video at once, so rewards meet requests in every order.
    void Request() {
        sdk->ShowADS(2, 6, [this] {
            ++rewards;
            Request();
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string method = "ReceiveMessage";
    std::string text = input;
    if (auto nl = input.find('\n'); nl != std::string::npos) {
        method = input.substr(0, nl);
        text = input.substr(nl + 1);
    }
    platform::DeliverHostMessage("SDK", method, text);
    // The host's answers and anything queued go through one frame.
    platform::Engine::Get().Frame(1.0f / 60.0f);
    if (game.rewards % 7 == 3) game.Request();
    game.host->ClearCalls();
    return 0;
}
