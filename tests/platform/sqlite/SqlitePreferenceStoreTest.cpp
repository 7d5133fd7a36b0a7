/*
 * Checks that the preference store keeps flushed values across reopening, takes any bytes as key
 * or value, and lets one holder at a time use its folder. Each fixture test works in its own
 * temporary folder, and closes a store by letting it go out of scope or resetting it before
 * opening the next. Another process stands in for a second running game in one test, and the last
 * one covers how the default folder follows from the environment.
 */
#include "platform/sqlite/SqlitePreferenceStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "tests/platform/ChildProcess.h"
#include "tests/platform/TempDir.h"

using Platform::SqlitePreferenceStore;

namespace {

struct SqlitePreferenceStoreTest : ::testing::Test {
    // Null when the open failed, with the error reported as a test failure, so callers that go on
    // to use the store assert it first.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(dir.Path(), log);
        EXPECT_TRUE(opened.store) << opened.error;
        return std::move(opened.store);
    }

    // Declared before recorder, which is built on it and so has to be destroyed first.
    Platform::Log log{false};
    Platform::LogRecorder recorder{log};
    TempDir dir;
};

} // namespace

TEST_F(SqlitePreferenceStoreTest, FlushedValuesAreThereAfterReopeningAndEmptyValuesAreEntries) {
    {
        // The inner block closes this store at its end; while it is held, the second Open below
        // would be refused.
        auto store = Open();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->Has("GameSave"));
        EXPECT_EQ(store->Get("GameSave"), std::nullopt);
        store->Set("GameSave", "{\"a\":1}");
        store->Set("empty", "");
        store->Set("gone", "x");
        EXPECT_TRUE(store->Flush());
        // "gone" has already been flushed, so the deletion needs a flush of its own.
        store->Delete("gone");
        EXPECT_TRUE(store->Flush());
    }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Get("GameSave"), "{\"a\":1}");
    EXPECT_TRUE(store->Has("empty"));
    // An empty value is an entry and differs from a missing key, which reads as nullopt.
    EXPECT_EQ(store->Get("empty"), "");
    EXPECT_FALSE(store->Has("gone"));
}

TEST_F(SqlitePreferenceStoreTest, KeysAndValuesAreStoredAsTheyAreNotAsSql) {
    const std::string key = "k'); DROP TABLE preferences; --";
    // The nul is added as a character because a string literal would end at it when converted. All
    // bytes, including those after it, have to come back.
    const std::string value = std::string("line\nquote' \"double\" nul") + '\0' + "after \xE6\x97\xA5";
    {
        auto store = Open();
        store->Set(key, value);
        store->Flush();
    }
    auto store = Open();
    EXPECT_EQ(store->Get(key), value);
}

TEST_F(SqlitePreferenceStoreTest, ASecondOpenerIsRefusedWhileTheStoreIsHeld) {
    auto first = Open();
    ASSERT_TRUE(first);
    SqlitePreferenceStore::OpenResult second = SqlitePreferenceStore::Open(dir.Path(), log);
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.error.find("in use by another running game"), std::string::npos) << second.error;
    // Closing the first store releases the folder, so the next open succeeds.
    first.reset();
    EXPECT_TRUE(Open());
}

TEST_F(SqlitePreferenceStoreTest, AnotherProcessHoldingTheStoreRefusesTheOpenAndItsDeathReleasesIt) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    ChildProcess holder(TAVRILO_TEST_EMULATOR, TAVRILO_STORE_HOLDER,
                        {dir.Path().string(), std::to_string(ready[1])});
    // The holder has the write end through its own descriptor. Closing this one lets the read
    // below end with 0 instead of waiting for ever if the holder dies before it writes.
    close(ready[1]);
    ASSERT_TRUE(holder.Started());
    char opened = 0;
    // Waits until the holder has tried to open the store, so the open below cannot get there
    // first.
    ASSERT_EQ(read(ready[0], &opened, 1), 1);
    close(ready[0]);
    ASSERT_EQ(opened, 'y');
    SqlitePreferenceStore::OpenResult refused = SqlitePreferenceStore::Open(dir.Path(), log);
    EXPECT_FALSE(refused.store);
    EXPECT_NE(refused.error.find("process " + std::to_string(holder.Pid())), std::string::npos)
        << refused.error;
    EXPECT_TRUE(holder.Kill());
    // The holder was killed and closed nothing itself; its death alone has to free the store.
    EXPECT_TRUE(Open());
}

TEST(SqlitePreferenceStoreDirectory, UsesXdgDataHomeElseTheHomeFolder) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied because setenv and unsetenv may invalidate what getenv returned. Afterwards the saved
    // pointers are only compared with null, to tell an unset variable from an empty one.
    const std::string xdg = savedXdg != nullptr ? savedXdg : "";
    const std::string home = savedHome != nullptr ? savedHome : "";
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), "/data/xdg/tavrilo");
    // A relative path is not accepted, so the result falls back to the home folder, just as when
    // the variable is unset.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), "/home/player/.local/share/tavrilo");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), "/home/player/.local/share/tavrilo");
    unsetenv("HOME");
    EXPECT_EQ(SqlitePreferenceStore::DefaultDirectory(), "");
    // The environment belongs to the whole process, so later tests would see the changed values
    // without this.
    savedXdg != nullptr ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome != nullptr ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}
