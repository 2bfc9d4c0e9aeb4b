// Level mode: the top bar shows the factory's level, an experience bar and a level-up button
// instead of the collect button, and the waiting income is moved into the cash every half
// second. The top bar's level-mode button, which appears once the tutorial is over, asks
// first (the mode cannot be switched off); the choice is saved with the progress.
#include <cstdio>
#include <string>

#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "framework/MSoundManager.h"
#include "screens/ChildLookup.h"
#include "screens/UIMainFactory.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

std::string DiamondText() {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.15g", static_cast<double>(GameDataUtils::_currentDiamond()));
    return buf;
}

}  // namespace

void UIMainFactory::SetUpLevelMode() {
    if (!_buttonLevelMode) return;
    platform::Ref<UIMainFactory> self(this);
    _buttonLevelMode->onClick.AddListener([self] {
        if (UIMainFactory* s = self.get()) s->OnLevelModeButton();
    });
}

void UIMainFactory::LevelModeLanguage() {
    auto caption = [this](const char* path, const char* key) {
        if (auto* t = ChildComponent<platform::Text>(transform(), path))
            t->set_text(GameDataUtils::GetUnitLanguageStr(key));
    };
    caption("UITop/ButtonLevelMode/Text", "LevelMode");
    caption("UITop/UILevelUp/LevelUpbtn/Text", "LevelMode_LevelUp");
}

void UIMainFactory::RefreshLevelModeButton() {
    if (!_buttonLevelMode) return;
    const bool offered = !GameDataUtils::IsinGuidance && !isLevelMode;
    platform::GameObject* go = _buttonLevelMode->gameObject();
    if (go->activeSelf() != offered) go->SetActive(offered);
}

void UIMainFactory::OnLevelModeButton() {
    if (GameDataUtils::IsinGuidance || isLevelMode) return;
    MSoundManager::PlaySound("Button", 1);
    GameController* gc = GameController::_instance;
    if (!gc) return;
    platform::Ref<UIMainFactory> self(this);
    gc->OpenUILevelModeConfirm([self] {
        if (UIMainFactory* s = self.get()) s->OnLevelMode();
    });
}

void UIMainFactory::OnLevelMode() {
    if (GameDataUtils::IsinGuidance) return;
    MSoundManager::PlaySound("Button", 1);
    EnterLevelMode();
}

void UIMainFactory::RestoreLevelMode() {
    if (GameDataUtils::isLevelMode && !GameDataUtils::IsinGuidance) EnterLevelMode();
}

void UIMainFactory::EnterLevelMode() {
    isLevelMode = true;
    GameDataUtils::isLevelMode = true;
    if (topPanle) topPanle->SetActive(false);
    if (uiLevelUp) uiLevelUp->SetActive(true);
    RefreshLevelModeButton();
    ShowLevelModeTexts();
}

void UIMainFactory::ShowLevelModeTexts() {
    if (_currentMoney2)
        _currentMoney2->set_text(
            "$" + GameDataUtils::getUnitSpaceString(GameDataUtils::_currentMoney, 5));
    if (_currentDiamond2) _currentDiamond2->set_text(DiamondText());
    if (_collectLevel)
        _collectLevel->set_text("LEVEL " + std::to_string(GameDataUtils::_currentLevel));
}
