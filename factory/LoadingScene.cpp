/*
 * Climbs a percentage in a coroutine while the game scene loads, and hangs the start-up work on
 * single values of it. LoadingRoutine passes the whole numbers one by one to SetLoadingPercentage,
 * which shows each and runs the step tied to it. A failed table load goes through Stop, which sets
 * stopped_; the routine reads that flag after each step and ends with the game scene still held
 * back.
 */
#include "factory/LoadingScene.h"

#include "core/Log.h"
#include "core/SceneManager.h"
#include "framework/PoolManager.h"
#include "resources/FieldReader.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
// The position of "Scenes/Game" in the list from GameScenes.
constexpr int kGameSceneIndex = 1;
}

void LoadingScene::Deserialize(platform::FieldReader& f) {
    f.ReadRef("image", Image);
    f.Read("lerpCurve", m_LerpCurve);
    f.ReadRef("sdk", _SDk);
    f.ReadRef("percentText", percentText);
    f.ReadRef("progressBar", progressBar);
}

void LoadingScene::Start() {
    StartCoroutine(LoadingRoutine());
}

void LoadingScene::LoadButton() {
    StartCoroutine(LoadingRoutine());
}

platform::Routine LoadingScene::LoadingRoutine() {
    stopped_ = false;
    displayProgress = 0;
    toProgress = 0;
    op = platform::SceneManager::LoadSceneAsync(kGameSceneIndex);
    if (op->failed()) {
        platform::Log::TellError("the game scene cannot be loaded");
        co_return;
    }
    // Without this the game scene could take over before the pools and tables are ready.
    op->allowSceneActivation = false;
    while (op->progress() < 0.9f) {
        // A progress of 0.45 makes the target 45, reached one number per frame.
        toProgress = static_cast<int>(op->progress() * 100);
        while (displayProgress < toProgress) {
            ++displayProgress;
            SetLoadingPercentage(displayProgress);
            if (stopped_) co_return;
            co_await platform::WaitForEndOfFrame();
        }
        // Yields even when the shown number has caught up; otherwise unchanged progress would spin
        // here within one frame.
        co_await platform::WaitForEndOfFrame();
    }
    toProgress = 100;
    while (displayProgress < toProgress) {
        ++displayProgress;
        SetLoadingPercentage(displayProgress);
        if (stopped_) co_return;
        co_await platform::WaitForEndOfFrame();
    }
    op->allowSceneActivation = true;
}

void LoadingScene::Stop(const std::string& problem) {
    stopped_ = true;
    platform::Log::TellError("the game cannot start: " + problem);
    if (auto* t = percentText.get()) t->set_text(problem);
}

void LoadingScene::SetLoadingPercentage(int p) {
    if (auto* img = Image.get()) {
        // The curve's input runs past 1: 20 gives 0.6, 50 gives 1.5 and 100 gives 3.
        float alpha =
            m_LerpCurve.empty() ? 1.0f : m_LerpCurve.Evaluate(static_cast<float>(p) * 0.03f);
        img->color = platform::Color(1, 1, 1, alpha);
    }
    if (auto* t = percentText.get()) t->set_text(std::to_string(p) + "%");
    if (auto* bar = progressBar.get()) bar->fillAmount = static_cast<float>(p) / 100.0f;
    platform::Log::Info("loading " + std::to_string(p) + "%");
    // Watchers run before the step below, so at 60 the tables are not loaded yet.
    if (onPercentage) onPercentage(p);
    // The cases match exact values, so a climb that skipped a number would skip its work.
    switch (p) {
        case 1:
            // The platform services start; their object survives the scene change.
            if (SDKSupervisorDemo* sdk = _SDk.get())
                sdk->init();
            else
                platform::Log::Error("loading: the loading scene has no platform services (sdk)");
            break;
        case 40:
            if (PoolManager::_ins)
                PoolManager::_ins->InitPool();
            else
                platform::Log::Error("loading: there is no pool manager to fill");
            break;
        case 60:
            if (SDKSupervisorDemo* sdk = _SDk.get()) {
                std::string problem;
                if (!sdk->LoadingDBData(&problem)) Stop(problem);
            }
            break;
        default:
            break;
    }
}
