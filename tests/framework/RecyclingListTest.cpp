/*
 * Checks a scrolling list that shows many rows with few cells by moving a cell that leaves one end
 * to the other. The fixture writes a row template to a temporary folder, points the resource root
 * there and creates a canvas; MakeList then assembles the scroll view, its content and the list.
 * Tests hand over rows, run engine frames so that scrolling reaches the list, and read the cells
 * back in order as strings. A row is 200 high with 20 between rows, so one pitch is 220.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/World.h"
#include "framework/RecyclingList.h"
#include "render/Screen.h"
#include "resources/ComponentRegistry.h"
#include "resources/Resources.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

using namespace platform;
using namespace CommonWorkFlow;
namespace fs = std::filesystem;

namespace {

struct Row {
    std::string name;
};

class RowCell : public BaseCell<Row> {
  public:
    // Keeps the text given last, which tells a test which row a reused cell stands for now.
    std::string shown;
    void UpdateContent(Row item) override { shown = item.name; }
};

// Overrides nothing, so the tests run BaseController's own behaviour.
class RowList : public BaseController<Row> {};

class RecyclingListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        Time::Reset();
        Screen::SetSize(540, 960);
        // The process id keeps test processes running side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("scrapline-list-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Prefabs");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything loads it.
        std::ofstream(dir / "Prefabs" / "Row.json")
            << R"({"name": "Row", "rect": {"size": [0, 200]}, "components": [{"type": "RowCell"}]})";
        Resources::SetRoot(dir);
        RegisterPlatformTypes();
        // The name has to match the "type" in the template above, or the row would come without
        // its cell component.
        ComponentRegistry::Register<RowCell>("RowCell");
        GameObject* canvasGo = GameObject::Create("Canvas", nullptr, true);
        canvasGo->AddComponent<Canvas>();
        canvasGo->AddComponent<CanvasScaler>();
    }
    void TearDown() override {
        World::Reset();
        Engine::Get().Reset();
        // The root goes back to the real resources before the folder is deleted, so it never
        // points at a missing one.
        Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
        fs::remove_all(dir);
    }
    // A list whose visible area is `rows` rows of 200 plus spacing 20 high.
    RowList* MakeList(float visibleHeight, bool reverse = false) {
        GameObject* go = GameObject::Create("List", GameObject::FindInScenes("Canvas"), true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->set_sizeDelta({600, visibleHeight});
        auto* scroll = go->AddComponent<ScrollRect>();
        // Clamped movement without inertia keeps the content from springing or coasting on after a
        // test has placed it.
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        GameObject* content = GameObject::Create("Content", go, true);
        scroll->content = static_cast<RectTransform*>(content->transform());
        go->SetActive(false);  // wake the list once it is put together
        auto* list = go->AddComponent<RowList>();
        // Set while the object is inactive, so the list finds its direction and its template when
        // it wakes.
        list->scrollReverse = reverse;
        list->cellObject = Resources::Load<Prefab>("Prefabs/Row");
        go->SetActive(true);
        return list;
    }
    std::vector<std::string> Shown(RowList* list) {
        std::vector<std::string> out;
        // Follows the order of CurrentCells(). An inactive cell reads "-", whatever text it still
        // holds from earlier use.
        for (auto* c : list->CurrentCells())
            out.push_back(c->gameObject()->activeSelf() ? static_cast<RowCell*>(c)->shown : "-");
        return out;
    }
    fs::path dir;
    // Handed to the list by pointer; as a fixture member it outlasts the list, which TearDown
    // destroys.
    std::vector<Row> rows;
};

TEST_F(RecyclingListTest, ShortListFillsTheAreaWithHiddenCells) {
    // Room for five rows: 5 * 220 - 20 = 1080, as no spacing follows the last one.
    RowList* list = MakeList(5 * 220 - 20);
    rows = {{"a"}, {"b"}, {"c"}};
    list->SetCellData(&rows);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"a", "b", "c", "-", "-"}));
    // Three rows need only 640, but the content does not shrink below the visible 1080.
    EXPECT_FLOAT_EQ(list->contentRectTransform->rect().height, 5 * 220 - 20);
}

TEST_F(RecyclingListTest, ScrollingOnePitchMovesOneCellToTheTail) {
    RowList* list = MakeList(3 * 220 - 20);
    for (int i = 0; i < 20; ++i)
        rows.push_back({"r" + std::to_string(i)});
    list->SetCellData(&rows);
    Engine::Get().Frame(1.0f / 60);
    auto before = Shown(list);
    EXPECT_EQ(before.front(), "r0");
    // Taken before scrolling, to prove that cells are moved and none is added.
    std::size_t count = list->CurrentCells().size();
    auto* content = list->contentRectTransform;
    content->set_anchoredPosition({0, 220});
    Engine::Get().Frame(1.0f / 60);  // the scroll view tells the list in its late update
    auto after = Shown(list);
    EXPECT_EQ(list->CurrentCells().size(), count);
    EXPECT_EQ(after.front(), "r1");
    // The cells showed r0 to r(count - 1); one pitch further r0 has left and its cell shows
    // r(count) at the tail.
    EXPECT_EQ(after.back(), "r" + std::to_string(count));
    // Putting it back recycles the other way.
    list->ReductionContentRectTransform();
    // The position is back at once, but the cells are checked only after another frame.
    EXPECT_EQ(content->anchoredPosition().y, 0);
    Engine::Get().Frame(1.0f / 60);
    EXPECT_EQ(Shown(list).front(), "r0");
}

TEST_F(RecyclingListTest, ReversedListStacksUpwardsFromTheBottom) {
    RowList* list = MakeList(2 * 220 - 20, true);
    rows = {{"first"}, {"second"}, {"third"}};
    list->SetCellData(&rows);
    auto* c0 = list->CurrentCells().front();
    EXPECT_EQ(static_cast<RowCell*>(c0)->shown, "first");
    // The first row rests on the bottom edge, and the second lies one pitch above it at 220.
    EXPECT_NEAR(c0->Bottom(), 0, 1e-3);
    auto it = std::next(list->CurrentCells().begin());
    EXPECT_NEAR((*it)->Bottom(), 220, 1e-3);
}

TEST_F(RecyclingListTest, ChangedCountIsReportedButShown) {
    RowList* list = MakeList(3 * 220 - 20);
    rows = {{"a"}, {"b"}};
    list->SetCellData(&rows);
    std::vector<Row> more = {{"x"}, {"y"}, {"z"}};
    // The counter may already hold earlier errors, so only the difference is compared.
    int errors = Log::errorCount();
    // Three rows go to a list set up for two: one error is logged, and the third row still
    // appears.
    list->SetCellDataNotCreate(&more);
    EXPECT_EQ(Log::errorCount() - errors, 1);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"x", "y", "z"}));
}

}  // namespace
