// A fresh engine and game store for each test of the platform services: a desktop host that
// is installed and advanced with the frames, an analytics sink that keeps the events in
// memory, a settings store in memory, and the services object "SDK" with its supervisor and
// loader (not yet started: tests call init() themselves or through StartServices()).
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/World.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "host/Analytics.h"
#include "host/DesktopHost.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"
#include "support/LogCapture.h"

namespace testing_support {

struct RecordingAnalytics : platform::AnalyticsSink {
    std::vector<std::string> ids;
    int initialized = 0;
    void Initialize(const std::string&, const std::string&) override { ++initialized; }
    void DesignEvent(const std::string& id) override { ids.push_back(id); }
};

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::World::Reset();
        platform::Engine::Get().Reset();
        platform::Time::Reset();
        platform::Input::Reset();
        platform::Clock::Unpin();
        platform::Prefs::UseMemory();
        GameDataUtils::ResetToInitialValues();
        SDKSupervisorDemo::_ins = nullptr;
        SDKSupervisorDemo::isInitSDK = false;
        SDKSupervisorDemo::configParams = nullptr;
        SDKSupervisorDemo::isCommonLog = -1;

        analytics = std::make_shared<RecordingAnalytics>();
        platform::Analytics::SetSink(analytics);
        MakeHost(HostDefaults());

        sdkObject = platform::GameObject::Create("SDK");
        db = sdkObject->AddComponent<DBManager>();
        sdk = sdkObject->AddComponent<SDKSupervisorDemo>();
    }

    void TearDown() override {
        platform::World::Reset();
        platform::Engine::Get().Reset();
        platform::NativeHost::Install(nullptr);
        host.reset();
        platform::Analytics::SetSink(nullptr);
        platform::Clock::Unpin();
    }

    // Videos always ready and played without the overlay, unless a test says otherwise.
    static platform::HostSettings HostDefaults() {
        platform::HostSettings s;
        s.video = platform::VideoAvailability::Always;
        return s;
    }

    void MakeHost(const platform::HostSettings& settings,
                  platform::ScriptedVideo how = platform::ScriptedVideo::Endless) {
        if (host) platform::Engine::Get().RemoveSystem(host.get());
        host = std::make_shared<platform::DesktopHost>(settings);
        host->ScriptVideos(how);
        platform::NativeHost::Install(host);
        platform::Engine::Get().AddSystem(host.get());
    }

    // init, then one frame for the host's first messages to arrive.
    void StartServices() {
        sdk->init();
        Frame();
    }

    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            platform::Engine::Get().Frame(1.0f / 60.0f);
    }

    // A message from the host, delivered with the next frame.
    void HostSends(const std::string& text) {
        host->SendToGame(text);
        Frame();
    }

    static std::string AdMsg(int msgType, int adType, const char* field, int value) {
        return "{\"function\":\"receivedAdMsg\",\"msgType\":" + std::to_string(msgType) +
               ",\"adType\":" + std::to_string(adType) + ",\"" + field +
               "\":" + std::to_string(value) + "}";
    }

    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<platform::DesktopHost> host;
    platform::GameObject* sdkObject = nullptr;
    DBManager* db = nullptr;
    SDKSupervisorDemo* sdk = nullptr;
};

}  // namespace testing_support
