// The desktop host on its own: a receiver object "SDK" that keeps the host's messages, and
// frames driven with the host and the interface's event system added to the engine.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/World.h"
#include "host/DesktopHost.h"
#include "host/HostMessage.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

namespace testing_support {

struct MessageReceiver : platform::Component, platform::HostMessageReceiver {
    std::vector<nlohmann::json> messages;
    bool OnHostMessage(const std::string& method, const std::string& text) override {
        if (method != "ReceiveMessage") return false;
        messages.push_back(nlohmann::json::parse(text));
        return true;
    }
    // The messages of one kind, in order.
    std::vector<nlohmann::json> OfType(int msgType) const {
        std::vector<nlohmann::json> out;
        for (const auto& m : messages)
            if (m["msgType"] == msgType) out.push_back(m);
        return out;
    }
    // The last availability heard, or -1.
    int lastHasAd() const {
        auto a = OfType(0);
        return a.empty() ? -1 : a.back()["hasAd"].get<int>();
    }
    int rewards() const { return static_cast<int>(OfType(1).size()); }
    int ends() const { return static_cast<int>(OfType(2).size()); }
};

class HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::World::Reset();
        platform::Engine::Get().Reset();
        platform::Time::Reset();
        platform::Input::Reset();
        platform::RectTransform::InstallFactory();
        receiver = platform::GameObject::Create("SDK")->AddComponent<MessageReceiver>();
        events = std::make_unique<platform::EventSystem>();
        platform::Engine::Get().AddSystem(events.get());
    }
    void TearDown() override {
        platform::World::Reset();
        platform::Engine::Get().Reset();
        host.reset();
        events.reset();
    }
    void Make(platform::HostSettings s,
              platform::ScriptedVideo how = platform::ScriptedVideo::Overlay) {
        if (host) platform::Engine::Get().RemoveSystem(host.get());
        host = std::make_unique<platform::DesktopHost>(std::move(s));
        host->ScriptVideos(how);
        platform::Engine::Get().AddSystem(host.get());
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            platform::Engine::Get().Frame(1.0f / 60.0f);
    }
    void ShowAds(int place = 6) {
        host->CallMethod("showAds", {"{\"adType\":2,\"adPlace\":" + std::to_string(place) + "}"});
    }
    // A press and a release: the release is seen in the frame after the press.
    void Click(platform::Vec2 at) {
        platform::Input::PointerDown(at);
        platform::Input::PointerUp(at);
        Frame(2);
    }

    MessageReceiver* receiver = nullptr;
    std::unique_ptr<platform::EventSystem> events;
    std::unique_ptr<platform::DesktopHost> host;
};

}  // namespace testing_support
