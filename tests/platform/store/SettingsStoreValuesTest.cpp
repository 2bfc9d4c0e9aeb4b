/*
 * Checks which values a settings store gives back, both before a save and from a new store opened
 * on the same file. Tests of saved data write in an inner scope, so that the first store is closed
 * before a second one reads the file; what the second returns can then come only from disk.
 * Changes live in memory until Save, and closing a store does not save them. Each test gets its
 * own folder from the fixture, so no keys pass from one test to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/store/StoreTestSupport.h"
#include "store/SettingsStore.h"

using platform::SettingsStore;
using namespace store_test;

namespace {

// Stores are locals of the test bodies, so they are closed before the fixture's folder is removed.
class SettingsStoreValues : public ::testing::Test {
  protected:
    TempFolder folder;
    // The folder does not exist yet: the store makes it.
    fs::path db = folder.path() / "player" / "settings.db";
};

// A progress save as the game writes it: JSON text of tens of kilobytes.
std::string LargeJson(char fill) {
    // With a plain letter as `fill` the text is valid JSON of 28 + 40000 + 2 = 40030 bytes. A
    // quote or a backslash would break the JSON.
    return "{\"money\":\"123456789\",\"pad\":\"" + std::string(40000, fill) + "\"}";
}

TEST_F(SettingsStoreValues, EveryValueSurvivesReopening) {
    const std::string json = LargeJson('x');
    // The length is given because a plain literal would end at the zero byte and leave just "a".
    // The last two bytes are not valid UTF-8 either.
    const std::string binary("a\0b\xff\xfe", 5);  // kept byte for byte, zero byte included
    {
        SettingsStore store(db);
        ASSERT_TRUE(store.IsPersistent()) << store.LastError();
        EXPECT_TRUE(store.LastError().empty());
        store.SetString("progress", json);
        store.SetString("language", "Русский 中文 العربية");
        store.SetString("empty", "");
        // The key needs its length too, or it would be just "k".
        store.SetString(std::string_view("k\0ey", 4), binary);
        store.SetFloat("volume", 1);
        store.SetFloat("tiny", -2.5e-7f);
        store.SetFloat("max", std::numeric_limits<float>::max());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a real number into NULL, so this value is easily lost on the
        // way to disk.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save()) << store.LastError();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    SettingsStore store(db);
    ASSERT_TRUE(store.IsPersistent()) << store.LastError();
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetString("progress"), json);
    EXPECT_EQ(store.GetString("language"), "Русский 中文 العربية");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");  // present and empty, not absent
    EXPECT_EQ(store.GetString(std::string_view("k\0ey", 4)), binary);
    EXPECT_EQ(store.GetFloat("volume"), 1.0f);
    EXPECT_EQ(store.GetFloat("tiny"), -2.5e-7f);
    EXPECT_EQ(store.GetFloat("max"), std::numeric_limits<float>::max());
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ cannot be used. The default of 5 makes a lost
    // value fail here.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 5)));
    // Keys come back sorted, not in the order they were set. "k" only holds the place of the key
    // with the zero byte, which is put in below with its full length.
    std::vector<std::string> expected{"empty", "inf",      "k",    "language", "max",
                                      "nan",   "progress", "tiny", "volume"};
    expected[2] = std::string("k\0ey", 4);
    EXPECT_EQ(store.Keys(), expected);
}

TEST_F(SettingsStoreValues, AbsentKeysReadAsTheDefault) {
    SettingsStore store(db);
    EXPECT_FALSE(store.HasKey("progress"));
    EXPECT_EQ(store.GetString("progress"), "");
    EXPECT_EQ(store.GetString("progress", "{}"), "{}");
    EXPECT_EQ(store.GetFloat("volume"), 0.0f);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_TRUE(store.Keys().empty());
    // Asking for absent keys with a default must not create them or mark the store as changed.
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save());  // nothing to write is a success
}

// A key holds one kind at a time. Reading it as the other kind gives the caller's default, while
// HasKey is true whatever the kind.
TEST_F(SettingsStoreValues, ReadingTheOtherKindGivesTheDefault) {
    {
        SettingsStore store(db);
        store.SetString("text", "1.5");
        store.SetFloat("number", 2);
        EXPECT_EQ(store.GetFloat("text"), 0.0f);  // no parsing of "1.5"
        EXPECT_EQ(store.GetFloat("text", 7), 7.0f);
        EXPECT_EQ(store.GetString("number"), "");
        EXPECT_EQ(store.GetString("number", "none"), "none");
        EXPECT_TRUE(store.HasKey("text") && store.HasKey("number"));
        // Setting a key as the other kind replaces it.
        store.SetFloat("text", 4);
        store.SetString("number", "two");
        ASSERT_TRUE(store.Save()) << store.LastError();
    }
    // The kinds are now swapped on disk, and the old "1.5" and 2 must not show through when the
    // keys are read as their former kinds.
    SettingsStore store(db);
    EXPECT_EQ(store.GetFloat("text"), 4.0f);
    EXPECT_EQ(store.GetString("text", "none"), "none");
    EXPECT_EQ(store.GetString("number"), "two");
    EXPECT_EQ(store.GetFloat("number", -1), -1.0f);
}

TEST_F(SettingsStoreValues, OverwritesAndDeletesAreSaved) {
    {
        SettingsStore store(db);
        store.SetString("progress", "old");
        store.SetString("levels", "level");
        store.SetFloat("volume", 1);
        store.SetString("buffs", "buffs");
        ASSERT_TRUE(store.Save()) << store.LastError();
    }
    {
        SettingsStore store(db);
        store.SetString("progress", "new");
        store.DeleteKey("levels");
        // Deleting a key that does not exist is allowed and must not make the save fail.
        store.DeleteKey("NeverWritten");
        store.DeleteKey("buffs");
        store.SetString("buffs", "again");  // deleted then set before the save
        EXPECT_FALSE(store.HasKey("levels"));
        ASSERT_TRUE(store.Save()) << store.LastError();
    }
    SettingsStore store(db);
    EXPECT_EQ(store.GetString("progress"), "new");
    EXPECT_FALSE(store.HasKey("levels"));
    EXPECT_EQ(store.GetString("buffs"), "again");
    // The second session never touched "volume", so a save must keep the stored keys it has no
    // change for.
    EXPECT_EQ(store.GetFloat("volume"), 1.0f);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"buffs", "progress", "volume"}));
}

TEST_F(SettingsStoreValues, ClosingWithoutSaveWritesNothing) {
    {
        SettingsStore store(db);
        store.SetString("progress", "saved");
        ASSERT_TRUE(store.Save()) << store.LastError();
        // Covers both an overwritten key and a new one: the first must fall back to "saved", the
        // second must not exist.
        store.SetString("progress", "half-way");
        store.SetString("levels", "half-way");
    }
    SettingsStore store(db);
    EXPECT_EQ(store.GetString("progress"), "saved");
    EXPECT_FALSE(store.HasKey("levels"));
}

}  // namespace
