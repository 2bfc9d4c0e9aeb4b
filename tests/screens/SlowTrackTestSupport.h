// The whole game booted for the tests of the truck, achievements, settings, rating and
// agreement panels: the gather panel's fixture (scripted host, design events kept), with the
// tutorial a fresh game starts put away, as for a player past it.
#pragma once

#include <string>

#include "framework/PanelManager.h"
#include "framework/WindowSwitch.h"
#include "screens/GatherTestSupport.h"

namespace slow_track_testing {

class SlowTrackGameTest : public gather_testing::GatherGameTest {
  protected:
    void SetUp() override {
        GatherGameTest::SetUp();
        if (HasFatalFailure()) return;
        // The opening routine puts the tutorial's mask up a few frames in.
        game->Frames(10);
        while (WindowSwitch::instance && WindowSwitch::instance->curPanel &&
               WindowSwitch::instance->curPanel->name == "UIGuidanceMask")
            PanelManager::instance()->CloseCurrentPanel();
        game->Frames(2);
    }
    // A press and a release a frame apart on the live object at `path`, as a player's click.
    void Press(const std::string& path) {
        ASSERT_TRUE(game->Click(path)) << path << " is not on the screen";
        game->Frames(1);
    }
};

}  // namespace slow_track_testing
