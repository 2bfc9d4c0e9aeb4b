/*
 * Writes small JSON templates into a temporary resource folder, instantiates them and inspects the
 * objects that come out. The Probe component records what the loader put into its fields, and
 * whether its reference was already set when Awake ran. The fixture resets the world and redirects
 * the resource root around each test, so templates and objects of one test don't reach the next.
 * The tests go from one plain tree through nested templates and copies of live objects to
 * templates that are wrong.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "core/World.h"
#include "resources/ComponentRegistry.h"
#include "resources/FieldReader.h"
#include "resources/Prefab.h"
#include "resources/Resources.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A component with fields of every kind, and a reference to another object of its file.
class Probe : public Component {
  public:
    int count = 0;
    float speed = 0;
    std::string label;
    Color tint;
    Vec3 where;
    std::vector<int> steps;
    Ref<Image> target;
    Ref<GameObject> other;
    // Written in Awake alone, so it stays false both when Awake never ran and when it ran before
    // the references were resolved.
    bool targetSetBeforeAwake = false;
    void Deserialize(FieldReader& f) override {
        f.Read("count", count);
        f.Read("speed", speed);
        f.Read("label", label);
        f.Read("tint", tint);
        f.Read("where", where);
        f.Read("steps", steps);
        f.ReadRef("target", target);
        f.ReadRef("other", other);
    }
    void Awake() override { targetSetBeforeAwake = static_cast<bool>(target); }
};

class PrefabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("scrapline-prefab-" + std::to_string(::getpid()));
        fs::create_directories(root / "Prefabs");
        Resources::SetRoot(root);
        RegisterPlatformTypes();
        ComponentRegistry::Register<Probe>("Probe");
    }
    void TearDown() override {
        // Objects go before the folder they were built from, and the root then returns to the
        // source resources for tests that follow in this process.
        World::Reset();
        fs::remove_all(root);
        Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "Prefabs" / (name + ".json")) << text;
        // Without this, a template cached under the same name could be served in place of the new
        // text.
        Resources::ClearCache();
    }
    fs::path root;
};

TEST_F(PrefabTest, BuildsTheTreeWithFieldsAndReferencesBeforeAwake) {
    Write("Panel", R"({
      "name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
      "components": [{"type": "Probe", "count": 3, "speed": 1.5, "label": "hi",
                      "tint": "#FF000080", "where": [1, 2], "steps": [1, 2, 3],
                      "target": "Body/Icon", "other": ""}],
      "children": [
        {"name": "Body", "rect": {"size": [200, 100]}, "children": [
          {"name": "Icon", "rect": {}, "components": [{"type": "Image", "color": [0, 1, 0]}]},
          {"name": "Caption", "active": false, "rect": {},
           "components": [{"type": "Text", "text": "Collect", "fontSize": 40}]}
        ]}
      ]})");
    GameObject* go = Instantiate("Prefabs/Panel");
    ASSERT_NE(go, nullptr);
    auto* p = go->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "hi");
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->tint.a, 128.0f / 255, 1e-4);
    // The template gives two numbers, so z keeps its default of 0.
    EXPECT_EQ(p->where, Vec3(1, 2, 0));
    EXPECT_EQ(p->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(p->targetSetBeforeAwake);
    // Reference paths start at the object that holds the component, and an empty path means that
    // object itself.
    EXPECT_EQ(p->target->gameObject(), go->Find("Body/Icon"));
    EXPECT_EQ(p->other.get(), go);
    EXPECT_FALSE(go->Find("Body/Caption")->activeSelf());
    EXPECT_EQ(go->Find("Body/Caption")->GetComponent<Text>()->text(), "Collect");
    EXPECT_NE(dynamic_cast<RectTransform*>(go->Find("Body")->transform()), nullptr);
}

TEST_F(PrefabTest, NestedTemplatesAndCopiesOfLiveObjects) {
    Write("Cell", R"({"name": "Cell", "rect": {"size": [10, 10]},
                      "components": [{"type": "Probe", "count": 7, "target": "Icon"}],
                      "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image"}]}]})");
    Write("List", R"({"name": "List", "children": [
                      {"prefab": "Prefabs/Cell", "name": "First"},
                      {"prefab": "Prefabs/Cell", "name": "Second", "transform": {"position": [0, 5]}}]})");
    GameObject* list = Instantiate("Prefabs/List");
    ASSERT_NE(list, nullptr);
    GameObject* second = list->Find("Second");
    ASSERT_NE(second, nullptr);
    // Both cells come from one template, so the path "Icon" must resolve inside the cell it
    // belongs to, not in its sibling.
    EXPECT_EQ(second->GetComponent<Probe>()->target->gameObject(), second->Find("Icon"));
    GameObject* copy = Instantiate(second, list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Second");
    EXPECT_EQ(copy->GetComponent<Probe>()->count, 7);
    // A copy's reference must move to the copy's own Icon; pointing at the original's would tie
    // the two objects together.
    EXPECT_EQ(copy->GetComponent<Probe>()->target->gameObject(), copy->Find("Icon"));
    // First, Second and the copy, which was given the list as its parent.
    EXPECT_EQ(list->childCount(), 3u);
}

TEST_F(PrefabTest, BadTemplatesAreReportedByPathAndFieldWithoutACrash) {
    // The counter may already hold errors from earlier tests, so the difference is what counts.
    int errors = Log::errorCount();
    EXPECT_EQ(Instantiate("Prefabs/Missing"), nullptr);
    Write("Broken", "{\"name\": \"Broken\", ");
    EXPECT_EQ(Instantiate("Prefabs/Broken"), nullptr);
    Write("Odd", R"({"name": "Odd", "components": [
                      {"type": "NoSuchThing"}, {"type": "Probe", "count": "three", "target": "Nowhere"}],
                     "children": [{"prefab": "Prefabs/Odd"}]})");
    GameObject* odd = Instantiate("Prefabs/Odd");  // what is sound is still built
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->GetComponent<Probe>()->count, 0);
    // Candidates are the absent file, the cut-off JSON, the unknown type, the text given for a
    // number, the unresolved target and the template that nests itself.
    EXPECT_GE(Log::errorCount() - errors, 5);
}

}  // namespace
