/*
 * Drives PanelManager through opening and closing panels and checks the WindowSwitch state that
 * results. Each test starts from a reset world, a newly fetched manager and three inactive panels
 * under the UI transform, whose enter, exit and re-init hooks append to one shared log. Tests open
 * panels through the fixture, then compare the log, the current panel and the stack of names
 * beneath it. The log is shared by the whole file, so it has to be cleared just before the step
 * whose hooks are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "core/World.h"
#include "factory/GameTypes.h"
#include "framework/PanelManager.h"
#include "resources/Resources.h"

using namespace platform;

namespace {

// One log for all panels, so its order shows how the calls of different panels interleave, as in
// "UIGather.exit" before "UIMainFactory.enter".
std::vector<std::string> g_log;

class TestPanel : public BaseView {
  public:
    void OnEnter() override {
        // The base hook runs first, so an entry in the log means BaseView's own part is already
        // over.
        BaseView::OnEnter();
        g_log.push_back(gameObject()->name() + ".enter");
    }
    void OnExit() override {
        BaseView::OnExit();
        g_log.push_back(gameObject()->name() + ".exit");
    }
    void OnReInit() override { g_log.push_back(gameObject()->name() + ".reinit"); }
};

class PanelManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        // The pointer is static and would still name the manager of the world just reset; null
        // makes instance() come up with a new one.
        PanelManager::mInstance = nullptr;
        Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
        // Both registrations and the resource root come before instance(), because the canvas is
        // brought in from a template.
        RegisterPlatformTypes();
        RegisterGameTypes();
        pm = PanelManager::instance();
        ASSERT_NE(pm, nullptr);
        ws = pm->windowswitch;
        // Panels that already exist under "UI" are reused without a template.
        for (const char* name : {"UIMainFactory", "UIGather", "UILuck"}) {
            GameObject* go = GameObject::Create(name, pm->UITransform()->gameObject(), true);
            go->AddComponent<TestPanel>();
            go->SetActive(false);
        }
        g_log.clear();
    }
    void TearDown() override {
        World::Reset();
        PanelManager::mInstance = nullptr;
    }
    // Builds the template path from the name, so "UIGather" asks for "Prefabs/UI/UIGather"; null
    // comes back when nothing could be opened.
    TestPanel* Open(const char* name, OpenPanelType type) {
        return pm->OpenPanel<TestPanel>(name, std::string("Prefabs/UI/") + name, type);
    }
    PanelManager* pm = nullptr;
    WindowSwitch* ws = nullptr;
};

TEST_F(PanelManagerTest, CanvasComesFromItsTemplate) {
    EXPECT_EQ(pm->gameObject()->name(), "UI_Canvas");
    EXPECT_NE(pm->UITransform(), nullptr);
    EXPECT_EQ(WindowSwitch::instance, ws);
}

TEST_F(PanelManagerTest, GatherOverMainScreenAndBack) {
    Open("UIMainFactory", OpenPanelType::Open_Mul);
    Open("UIGather", OpenPanelType::Open_NotDisable);
    // Only the panel underneath is on the stack; the current one is held in curPanel.
    EXPECT_EQ(ws->preStack, (std::vector<std::string>{"UIMainFactory"}));
    g_log.clear();
    pm->CloseCurrentPanel();
    // The closing panel exits before the one below is entered and then re-inited.
    EXPECT_EQ(g_log, (std::vector<std::string>{"UIGather.exit", "UIMainFactory.enter",
                                               "UIMainFactory.reinit"}));
    EXPECT_TRUE(ws->preStack.empty());
    EXPECT_EQ(ws->curPanel->name, "UIMainFactory");
}

TEST_F(PanelManagerTest, NotDisablePanelsStackAndStayShown) {
    Open("UIMainFactory", OpenPanelType::Open_Mul);
    Open("UILuck", OpenPanelType::Open_NotDisable);
    Open("UIGather", OpenPanelType::Open_NotDisable);
    EXPECT_TRUE(pm->UITransform()->Find("UILuck")->gameObject()->activeSelf());
    EXPECT_TRUE(pm->UITransform()->Find("UIGather")->gameObject()->activeSelf());
    pm->CloseCurrentPanel();
    EXPECT_EQ(ws->curPanel->name, "UILuck");
    // Opening the current panel again pushes nothing but re-inits it.
    g_log.clear();
    Open("UILuck", OpenPanelType::Open_NotDisable);
    EXPECT_EQ(ws->preStack, (std::vector<std::string>{"UIMainFactory"}));
    // No exit is logged: the panel is entered and re-inited again without leaving first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"UILuck.enter", "UILuck.reinit"}));
}

TEST_F(PanelManagerTest, ClosingMainScreenLeavesNothingAndCloseSomeClosesTwo) {
    Open("UIMainFactory", OpenPanelType::Open_Mul);
    pm->CloseCurrentPanel();
    // With an empty stack there is nothing to go back to, so curPanel becomes empty and the panel
    // is switched off.
    EXPECT_FALSE(ws->curPanel.has_value());
    EXPECT_FALSE(pm->UITransform()->Find("UIMainFactory")->gameObject()->activeSelf());
    pm->CloseCurrentPanel();  // nothing open: nothing happens
    Open("UIMainFactory", OpenPanelType::Open_Mul);
    Open("UILuck", OpenPanelType::Open_NotDisable);
    Open("UIGather", OpenPanelType::Open_NotDisable);
    // Of the three open panels UIGather and UILuck go, which leaves the bottom one current.
    pm->CloseSomePanel();
    EXPECT_EQ(ws->curPanel->name, "UIMainFactory");
}

TEST_F(PanelManagerTest, ClearStackKeepsTheBuildingPanel) {
    ws->preStack = {"A", "B"};
    ws->prePanel = WindowSwitch::PanelInfo{"kept"};
    // Without "BuildFuncPanel" in the stack every name goes, yet prePanel stays.
    ws->ClearStack(true);
    EXPECT_TRUE(ws->preStack.empty());
    EXPECT_EQ(ws->prePanel->name, "kept");
    ws->preStack = {"A", "BuildFuncPanel", "B", "C"};
    // Names above "BuildFuncPanel" go, while it and those below stay: A, BuildFuncPanel, B, C
    // becomes A, BuildFuncPanel. In this case prePanel is emptied too.
    ws->ClearStack(true);
    EXPECT_EQ(ws->preStack, (std::vector<std::string>{"A", "BuildFuncPanel"}));
    EXPECT_EQ(ws->PeekStack(), "BuildFuncPanel");
    EXPECT_FALSE(ws->prePanel.has_value());
}

TEST_F(PanelManagerTest, MissingTemplateOpensNothing) {
    EXPECT_EQ(Open("UINoSuchPanel", OpenPanelType::Open_NotDisable), nullptr);
    EXPECT_FALSE(ws->curPanel.has_value());
}

}  // namespace
