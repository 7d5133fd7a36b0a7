/*
 * Exercises loading and saving of the game's save document against a real SQLite preference store
 * in a temporary folder. Tests plant a text under the save key or edit the document in memory,
 * then close and reopen the store to act as the next run of the game. They check what the loaded
 * document holds, what was logged, and that a text which could not be fully read survives under a
 * separate key before a save replaces it.
 */
#include "game/shell/Singleton.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/ecs/ECSDefinition.h"
#include "game/common/GameData.h"
#include "game/shell/SaveDocumentJson.h"
#include "platform/log/Log.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "platform/time/Time.h"
#include "tests/platform/TempDir.h"

using Platform::LogType;
using Platform::SqlitePreferenceStore;
using Tavrilo::SaveDocumentJson;
using Tavrilo::Singleton;

namespace {

// The singleton is built on a reference to the store, and the store on the log and the folder.
// Members are destroyed in reverse order, so this order of declaration lets each go before what it
// depends on.
struct SingletonTest : ::testing::Test {
    SingletonTest() { Reopen(); }

    // Closes the store (flushing what is pending) and opens it again, as the next run of the game does.
    void Reopen() {
        // The old store is closed before the same folder is opened again. Until the singleton is
        // rebuilt below, the previous one refers to a store that is gone, so nothing may use it in
        // between.
        store.reset();
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(dir.Path(), log);
        ASSERT_TRUE(opened.store) << opened.error;
        store = std::move(opened.store);
        singleton = std::make_unique<Singleton>(*store, log);
    }
    // Puts text under "GameSave" as an earlier run left it.
    void Store(const std::string& text) {
        // Set alone may leave the text pending; the flush writes it out. The reopen then gives the
        // test a singleton that has not loaded anything.
        store->Set("GameSave", text);
        store->Flush();
        Reopen();
    }

    TempDir dir;
    Platform::Log log{false};
    Platform::LogRecorder recorder{log};
    std::unique_ptr<SqlitePreferenceStore> store;
    std::unique_ptr<Singleton> singleton;
};

} // namespace

TEST_F(SingletonTest, NoEntryOrAnEmptyOneStartsFromANewDocument) {
    // Starts with a value so that the check below shows the failed call clearing it.
    std::optional<std::string> value = "stale";
    EXPECT_FALSE(singleton->TryGetPreferenceString("GameSave", value));
    EXPECT_EQ(value, std::nullopt);
    // Marks the document in memory, so that a zero after loading proves it was replaced and not
    // just left alone.
    singleton->saveData.gameSaveData->playerData.SetDiedCount(9);
    singleton->LoadSave();
    EXPECT_EQ(singleton->saveData.gameSaveData->playerData.DiedCount(), 0);

    Store("");
    EXPECT_FALSE(singleton->TryGetPreferenceString("GameSave", value));
    // An empty entry also counts as no save, but the value still tells it apart from a missing
    // one: an empty text here, no value above.
    EXPECT_EQ(value, "");
    singleton->LoadSave();
    EXPECT_EQ(SaveDocumentJson::Write(singleton->saveData), SaveDocumentJson::Write(Tavrilo::SaveData()));
    EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(SingletonTest, WhatTheSystemsEditedThroughTheGameDataIsSavedAndLoadedNextRun) {
    singleton->LoadSave();
    Tavrilo::GameData gameData;
    gameData.Load(singleton->saveData.gameSaveData);
    gameData.Save().resDatas.emplace_back("wood", 12);
    gameData.Save().tutorialData.SetHasSwipedToMove(true);
    // The record is handed back before saving, because Save writes the document the singleton
    // holds.
    singleton->saveData.gameSaveData = gameData.SaveRecord();
    singleton->Save(false);
    // Durable at once: a kill right after Save loses nothing (the reopen reads the file afresh).
    const std::string written = *store->Get("GameSave");
    Reopen();
    EXPECT_EQ(store->Get("GameSave"), written);
    singleton->LoadSave();
    EXPECT_EQ(singleton->saveData.gameSaveData->resDatas,
              (std::vector<Tavrilo::GameData::ResData>{{"wood", 12}}));
    EXPECT_TRUE(singleton->saveData.gameSaveData->tutorialData.HasSwipedToMove());
}

TEST_F(SingletonTest, AStoredTextWithoutTutorialDataLoadsWithTheSwipeNotDone) {
    // A missing section is not an error: it takes its defaults, the rest loads, and nothing is
    // logged or set aside.
    Store(R"({"gameSaveData":{"playerData":{"playTime":30,"diedCount":1}}})");
    singleton->LoadSave();
    EXPECT_FALSE(singleton->saveData.gameSaveData->tutorialData.HasSwipedToMove());
    EXPECT_EQ(singleton->saveData.gameSaveData->playerData.PlayTime(), 30);
    EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(SingletonTest, UnreadableTextIsKeptAsideLoggedAndReplacedByANewDocument) {
    // Cut off in the middle. The play time of 5 can still be seen in the text, but a text that
    // does not parse gives up none of its values, so 0 is expected.
    const std::string broken = R"({"gameSaveData":{"playerData":{"playTime":5)";
    Store(broken);
    singleton->LoadSave();
    EXPECT_EQ(singleton->saveData.gameSaveData->playerData.PlayTime(), 0);
    EXPECT_TRUE(recorder.Contains(LogType::Error, "GameSave: /: not valid JSON"));
    EXPECT_TRUE(recorder.Contains(LogType::Error, "kept under \"GameSave.unreadable.1\""));
    // Loaded again before any save: no second copy of the same text.
    singleton->LoadSave();
    EXPECT_FALSE(store->Has("GameSave.unreadable.2"));
    // Only now does the new document replace the broken text under the main key; the copy was made
    // while loading.
    singleton->Save(false);
    Reopen();
    EXPECT_EQ(store->Get("GameSave.unreadable.1"), broken);
    EXPECT_EQ(store->Get("GameSave"), SaveDocumentJson::Write(Tavrilo::SaveData()));
    // Another unreadable text later goes under the next free key; the first copy stays.
    Store("[1]");
    singleton->LoadSave();
    // Valid JSON, yet an array is no save document either. Key 1 is taken, so the copy goes to key
    // 2.
    EXPECT_EQ(store->Get("GameSave.unreadable.2"), "[1]");
    EXPECT_EQ(store->Get("GameSave.unreadable.1"), broken);
}

// A stored value of some other kind used to load as a new document and be overwritten by the next save.
TEST_F(SingletonTest, AStoredValueThatIsNoSaveDocumentIsKeptAsideAndLogged) {
    // A well-formed object without the gameSaveData member. Parsing alone would accept it, so this
    // pins the check of its shape.
    const std::string other = R"({"volume":3,"language":"fr"})";
    Store(other);
    singleton->LoadSave();
    EXPECT_EQ(singleton->saveData.gameSaveData->playerData.PlayTime(), 0);
    EXPECT_TRUE(recorder.Contains(LogType::Error, "GameSave: /: not a save document"));
    EXPECT_TRUE(recorder.Contains(LogType::Error, "kept under \"GameSave.unreadable.1\""));
    singleton->Save(false);
    Reopen();
    EXPECT_EQ(store->Get("GameSave.unreadable.1"), other);
}

TEST_F(SingletonTest, ABadValueKeepsTheTextAsideButTheRestOfTheDocumentLoads) {
    const std::string text = R"({"gameSaveData":{"playerData":{"playTime":"soon","diedCount":4}}})";
    Store(text);
    singleton->LoadSave();
    // Only the bad field falls back: the play time becomes 0 while the died count of 4 is kept.
    EXPECT_EQ(singleton->saveData.gameSaveData->playerData, Tavrilo::GameData::PlayerData(0, 4));
    EXPECT_TRUE(recorder.Contains(
        LogType::Error,
        "GameSave: /gameSaveData/playerData/playTime: wrong value type: expected an integer, got string"));
    EXPECT_TRUE(recorder.Contains(LogType::Error, "the fields that could be read"));
    // The text is set aside although most of it loaded, since the next save would write 0 over the
    // value that could not be read.
    EXPECT_EQ(store->Get("GameSave.unreadable.1"), text);
}

TEST_F(SingletonTest, InitCreatesTheInstanceOnceAndLoadsTheDocumentOnEveryCall) {
    Platform::Time time;
    const Platform::Services services{.log = &log, .time = &time, .prefs = store.get()};
    std::unique_ptr<Singleton> instance;
    Singleton::Init(instance, services);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(time.TargetFrameRate(), 60);
    EXPECT_TRUE(Kelbrin::ECSDefinition::IsInitialized());
    Singleton* first = instance.get();
    instance->saveData.gameSaveData->playerData.SetPlayTime(77);
    instance->Save(false);
    // 77 has been saved and 78 exists only in memory, so reading 77 after the second Init shows
    // that the document was loaded again. The frame rate is moved to 30 for the same reason: a
    // second setup would put it back to 60.
    instance->saveData.gameSaveData->playerData.SetPlayTime(78);
    time.SetTargetFrameRate(30);
    Singleton::Init(instance, services);
    EXPECT_EQ(instance.get(), first);
    EXPECT_EQ(time.TargetFrameRate(), 30) << "the frame rate is set on the first call only";
    EXPECT_EQ(instance->saveData.gameSaveData->playerData.PlayTime(), 77);
}
