// The main screen laid out around the machine: in every window shape the game supports (the
// first window, every phone size of the screen adaptation table, landscape) no widget or button
// of the main screen covers the press or the crusher in the resting view, nor the tutorial's
// targets when the tutorial shows them. The game itself is run and dumps what it drew: the
// interface's rectangles and the world's sprites, both in screen pixels.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

// Handed to posix_spawn so that the game inherits the test's environment.
extern char** environ;

using nlohmann::json;
using testing_support::ScratchFolder;

namespace fs = std::filesystem;

namespace {

// One window size to test. The name becomes the end of the test's name, so it has to be unique and
// made of letters, digits and underscores only.
struct Shape {
    const char* name;
    int width;
    int height;
};

// A rectangle as its lowest x and y plus its extent, with a label for the failure report.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    std::string what;
    bool Meets(const Box& o) const {
        // The comparisons are strict, so boxes that only share an edge do not meet: with one box
        // spanning x 0 to 100, another starting at 100 is clear of it and one starting at 99 is
        // not, provided they also overlap in y.
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// Test names and failure reports name the shape, never its bytes.
void PrintTo(const Shape& s, std::ostream* out) {
    *out << s.name;
}

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.what << " [" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << "]";
}

Box BoxOf(const json& rect, std::string what) {
    // The dumps give a rectangle as an array in the order x, y, width, height.
    return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>(),
            std::move(what)};
}

const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
// Built from kScreen, so it has to stay below it: constants in one file are initialised in the
// order they are defined.
const std::string kTabs = kScreen + "UIRL/CommodityPanelGroup/";

// Everything the main screen lays over the line, shown or not: each has its place kept clear.
std::vector<std::string> Widgets() {
    // Paths are gathered relative to the main screen and get its prefix at the end. Covered()
    // reports a path that the dump lacks, so renaming one of these widgets in the game fails the
    // test until this list follows.
    std::vector<std::string> paths = {"Achievements", "Dashboard", "TruckButton", "RandomEventSP",
                                      "QuckClickBtn/ClickBtn"};
    for (int i = 0; i < 4; ++i)
        paths.push_back("MultipleList/BuffView" + std::to_string(i));
    for (const char* bar : {"Button_Setting", "Button_Sound", "Button_Collect", "ICON_Alarm",
                            "GemCount", "CashBack", "CollectTipsText", "ICON_Note"})
        paths.push_back(std::string("UITop/TopPanle/") + bar);
    for (const char* tab : {"Settings", "Shop", "Boost", "Upgrades", "Vehicle"})
        paths.push_back(std::string("UIRL/CommodityPanelGroup/") + tab + "/Button_Settings");
    for (auto& p : paths)
        p = kScreen + p;
    return paths;
}

class ClearOfTheMachines : public ::testing::TestWithParam<Shape> {
  protected:
    // A new player's first start in this window: dumps at rest, then at the tutorial's tap.
    void Play() {
        const Shape& s = GetParam();
        const fs::path script = folder / "tutorial.script";
        // The stream is a temporary that closes at the end of this statement, so the script is
        // completely written before the game starts. The resting dumps come before the first
        // click; buying the vehicle comes before the wait for the finger, "shouzhi", which the
        // second pair of dumps has to contain.
        std::ofstream(script) << "wait 3\n"
                              << "dumpui " << (folder / "ui-rest.json").string() << "\n"
                              << "dumpworld " << (folder / "world-rest.json").string() << "\n"
                              << "click " << kTabs << "Vehicle/Button_Settings\n"
                              << "wait 1.5\n"
                              << "click " << kTabs
                              << "Vehicle/Panel_Settings/Content/ItemCell/Button_Buy\n"
                              << "waitfor MapRoot/shouzhi 20\n"
                              << "wait 4\n"
                              << "dumpui " << (folder / "ui-tap.json").string() << "\n"
                              << "dumpworld " << (folder / "world-tap.json").string() << "\n"
                              << "quit\n";
        const std::string binary = std::string(SCRAPLINE_TEST_BINARY_DIR) + "/scrapline";
        // The data folder lies inside this test's own scratch folder, so the game finds no earlier
        // progress there and starts as for a new player.
        std::vector<std::string> args = {binary,
                                         "--headless",
                                         "--fast",
                                         "--seconds",
                                         "60",
                                         "--width",
                                         std::to_string(s.width),
                                         "--height",
                                         std::to_string(s.height),
                                         "--language",
                                         "EN",
                                         "--data-dir",
                                         (folder / "data").string(),
                                         "--script",
                                         script.string()};
        // These pointers lead into the strings of args, which must stay unchanged until the spawn;
        // posix_spawn needs the null at the end to find the end of the list.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        const std::string console = (folder / "console.txt").string();
        // Output goes to the file first, then errors are pointed at the same descriptor. In the
        // other order, errors would go to the test's own output and be absent from the report.
        posix_spawn_file_actions_addopen(&quiet, 1, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&quiet, 1, 2);
        pid_t pid = 0;
        // A failed ASSERT or FAIL here leaves only Play(), not the test that called it, which is
        // why the test asks HasFatalFailure() afterwards.
        ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&quiet);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        // What the game told its terminal, for the report.
        std::ifstream said(folder / "console.txt");
        std::stringstream text;
        text << said.rdbuf();
        // The number printed is the raw wait status, not the exit code: on Linux, exit code 1
        // shows as 256.
        FAIL() << "the tutorial did not go as scripted (exit status " << status << "):\n"
               << text.str();
    }

    json Load(const std::string& name) {
        std::ifstream in(folder / name);
        EXPECT_TRUE(in) << name << " was not written";
        // Without exceptions, text that does not parse gives a discarded value. For a world dump,
        // Sprites() then finds nothing and the assertion on its result stops the test.
        return json::parse(in, nullptr, /*allow_exceptions=*/false);
    }

    // The sprites drawn on the screen under any of `roots`.
    std::vector<Box> Sprites(const json& world, const std::vector<std::string>& roots) {
        const Box screen{0, 0, static_cast<float>(GetParam().width),
                         static_cast<float>(GetParam().height), "the screen"};
        std::vector<Box> out;
        for (const json& e : world) {
            // Inactive objects and entries without a screen rectangle are not drawn, so nothing
            // can cover them.
            if (!e.contains("screenRect") || !e.value("active", false)) continue;
            const std::string path = e.value("path", "");
            for (const auto& root : roots) {
                // Takes the root itself and whatever lies below it. The added "/" keeps out a
                // sibling whose name merely begins the same: "MapRoot/MotionClip2" is not under
                // "MapRoot/MotionClip". Roots must not contain one another, or a sprite would be
                // listed twice.
                if (path != root && path.rfind(root + "/", 0) != 0) continue;
                Box b = BoxOf(e["screenRect"], path);
                // Sprites wholly outside the window are left out: at a width of 540, one that
                // starts at x 540 is dropped and one that starts at 539 can stay.
                if (b.Meets(screen)) out.push_back(b);
            }
        }
        return out;
    }

    // Every widget that meets one of `things`, as a readable list.
    std::string Covered(const json& ui, const std::vector<Box>& things) {
        std::ostringstream found;
        for (const std::string& path : Widgets()) {
            const json* entry = nullptr;
            for (const json& e : ui)
                if (e.value("path", "") == path) entry = &e;
            // A missing widget goes into the result as a failure, so the test cannot pass merely
            // because a widget was renamed or not dumped. The "active" flag is not consulted here,
            // since hidden widgets keep their place too.
            if (entry == nullptr || !entry->contains("rect")) {
                found << "\n  " << path << " is missing";
                continue;
            }
            // The common prefix is cut off to keep the report short; every path from Widgets()
            // begins with it.
            const Box widget = BoxOf((*entry)["rect"], path.substr(kScreen.size()));
            for (const Box& thing : things)
                if (widget.Meets(thing)) found << "\n  " << widget << " covers " << thing;
        }
        return found.str();
    }

    // Googletest builds a new fixture for each shape, so the script, the dumps and the saved game
    // of one shape are not shared with another.
    ScratchFolder folder;
};

TEST_P(ClearOfTheMachines, NoWidgetCoversThePressTheCrusherOrTheTutorialsTarget) {
    Play();
    if (HasFatalFailure()) return;
    const json restUi = Load("ui-rest.json"), restWorld = Load("world-rest.json");
    const std::vector<Box> machines =
        Sprites(restWorld, {"MapRoot/MotionClip", "MapRoot/DPlateing"});
    // At least five sprites must be found. With an empty list Covered() would have nothing to
    // compare and the check below would pass without testing anything.
    ASSERT_GT(machines.size(), 4u) << "the press and the crusher are not on the screen";
    const std::string atRest = Covered(restUi, machines);
    EXPECT_TRUE(atRest.empty()) << "in the resting view:" << atRest;

    // At the tap, the view shows the tutorial's vehicle under the finger.
    const json tapUi = Load("ui-tap.json"), tapWorld = Load("world-tap.json");
    const std::vector<Box> target = Sprites(tapWorld, {"MapRoot/shouzhi"});
    // The same guard for the finger: without a sprite for it, no widget could be found covering
    // it.
    ASSERT_FALSE(target.empty()) << "the finger is not on the screen";
    const std::string atTap = Covered(tapUi, target);
    EXPECT_TRUE(atTap.empty()) << "at the tutorial's tap:" << atTap;
}

// Each shape is a test of its own with a full run of the game, so a failure names the window it
// happened in. A new window size needs only another entry here.
INSTANTIATE_TEST_SUITE_P(
    WindowShapes, ClearOfTheMachines,
    ::testing::Values(Shape{"FirstWindow540x960", 540, 960}, Shape{"Phone720x1280", 720, 1280},
                      Shape{"Phone750x1366", 750, 1366}, Shape{"Phone1080x1920", 1080, 1920},
                      Shape{"Phone720x1344", 720, 1344}, Shape{"Phone720x1384", 720, 1384},
                      Shape{"Phone720x1396", 720, 1396}, Shape{"Phone720x1520", 720, 1520},
                      Shape{"Phone1080x2160", 1080, 2160}, Shape{"Phone1080x2248", 1080, 2248},
                      Shape{"Phone1080x2316", 1080, 2316}, Shape{"Phone1080x2280", 1080, 2280},
                      Shape{"Phone1125x2436", 1125, 2436}, Shape{"Phone1440x2560", 1440, 2560},
                      Shape{"Phone1440x2880", 1440, 2880}, Shape{"Landscape1280x720", 1280, 720},
                      Shape{"Landscape1920x1080", 1920, 1080}),
    [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

}  // namespace
