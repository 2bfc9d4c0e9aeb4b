/*
 * Checks the JSON form of an atlas index in both directions: parsing with defaults, writing with a
 * fixed key order, and the errors for bad input. The tests on good input share one valid sample,
 * while the error cases carry their own small texts and are run by one parameterised test. Errors
 * are judged by type and by a fragment of the message, so the wording around that fragment is free
 * to change. The last test goes through a real file to check that its path is reported.
 */
#include "AtlasIndex.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "TempFolder.h"

namespace artgen {
namespace {

// The first sprite sets every field and the second leaves out pivot, pixelsPerUnit and border, so
// one sample covers both given and default values.
const char* kValid = R"({
  "sheets": ["sheet0.png", "sheet1.png"],
  "sprites": [
    {"name": "btn_green", "sheet": 1, "rect": [4, 6, 220, 100], "pivot": [0.5, 0.5],
     "pixelsPerUnit": 100, "border": [40, 44, 40, 46]},
    {"name": "white", "sheet": 0, "rect": [2, 2, 4, 4]}
  ]
})";

TEST(AtlasIndexTest, ParsesTheEngineFormatWithDefaultsForOptionalFields) {
    const AtlasIndex index = AtlasIndexFromJson(nlohmann::json::parse(kValid));
    ASSERT_EQ(index.sheets.size(), 2u);
    ASSERT_EQ(index.sprites.size(), 2u);
    EXPECT_EQ(index.sprites[0].rect, (Rect{4, 6, 220, 100}));
    EXPECT_EQ(index.sprites[0].border, (Border{40, 44, 40, 46}));
    EXPECT_EQ(index.sprites[0].sheet, 1);
    EXPECT_EQ(index.sprites[1].pivot, (Pivot{0.5, 0.5}));
    EXPECT_DOUBLE_EQ(index.sprites[1].pixelsPerUnit, 100.0);
    EXPECT_TRUE(index.sprites[1].border.IsZero());
    // And back again, unchanged.
    EXPECT_EQ(AtlasIndexFromJson(nlohmann::json::parse(ToJson(index).dump())), index);
}

TEST(AtlasIndexTest, WritesKeysInTheDocumentedOrder) {
    const AtlasIndex index = AtlasIndexFromJson(nlohmann::json::parse(kValid));
    const std::string text = ToJson(index).dump();
    EXPECT_LT(text.find("\"sheets\""), text.find("\"sprites\""));
    EXPECT_LT(text.find("\"name\""), text.find("\"rect\""));
    // A plain nlohmann::json object sorts its keys by name, which would put "pivot" before "rect"
    // and "border" before "pixelsPerUnit". This check and the next would catch that.
    EXPECT_LT(text.find("\"rect\""), text.find("\"pivot\""));
    EXPECT_LT(text.find("\"pixelsPerUnit\""), text.find("\"border\""));
}

// `mentions` is a part of the expected message, not the whole of it.
struct BadCase {
    const char* label;
    const char* json;
    const char* mentions;
};

class AtlasIndexErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(AtlasIndexErrorTest, NamesWhatIsWrong) {
    const BadCase& c = GetParam();
    try {
        // Each text must be well-formed JSON: the library's parse errors are not
        // std::runtime_error and would escape the catch below.
        AtlasIndexFromJson(nlohmann::json::parse(c.json));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
}

// Each case spoils one thing. With a single sheet the only valid number is 0, so sheet 1 is just
// out of range, and a rect value of 0.5 is refused, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasIndexErrorTest,
    ::testing::Values(
        BadCase{"NoSheets", R"({"sprites": []})", "sheets"},
        BadCase{"NoSprites", R"({"sheets": []})", "sprites"},
        BadCase{"NoName", R"({"sheets": ["a.png"], "sprites": [{"sheet": 0, "rect": [0,0,1,1]}]})",
                "name"},
        BadCase{
            "SheetOutOfRange",
            R"({"sheets": ["a.png"], "sprites": [{"name": "x", "sheet": 1, "rect": [0,0,1,1]}]})",
            "\"x\""},
        BadCase{"ShortRect",
                R"({"sheets": ["a.png"], "sprites": [{"name": "x", "sheet": 0, "rect": [0,0,1]}]})",
                "rect"},
        BadCase{
            "FractionalRect",
            R"({"sheets": ["a.png"], "sprites": [{"name": "x", "sheet": 0, "rect": [0,0.5,1,1]}]})",
            "whole"},
        BadCase{
            "EmptyRect",
            R"({"sheets": ["a.png"], "sprites": [{"name": "x", "sheet": 0, "rect": [0,0,0,1]}]})",
            "positive"},
        BadCase{
            "BadBorder",
            R"({"sheets": ["a.png"], "sprites": [{"name": "x", "sheet": 0, "rect": [0,0,1,1], "border": "wide"}]})",
            "border"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AtlasIndexTest, ReadingACorruptFileNamesTheFile) {
    testing::TempFolder folder;
    const auto file = folder.Path() / "atlas.json";
    // The temporary stream closes at the end of the statement, so the cut-off text is on disk
    // before it is read.
    std::ofstream(file) << "{\"sheets\": [\"a.png\"], \"sprites\": [";
    try {
        ReadAtlasIndex(file);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_THROW(ReadAtlasIndex(folder.Path() / "missing.json"), std::runtime_error);
}

}  // namespace
}  // namespace artgen
