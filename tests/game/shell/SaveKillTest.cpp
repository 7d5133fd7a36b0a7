// A save is never half-written: a helper process saves in a loop and is killed at random moments; after
// each kill the store is reopened and must hold the last document the helper finished saving or the one
// it was saving, readable in full. The helper (SaveLoop.cpp) reports every finished save through a pipe.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/common/GameData.h"
#include "game/shell/SaveDocumentJson.h"
#include "platform/log/Log.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "platform/time/Rng.h"
#include "tests/game/shell/SaveLoopDocument.h"
#include "tests/platform/ChildProcess.h"
#include "tests/platform/TempDir.h"

using Platform::SqlitePreferenceStore;
using Tavrilo::GameData;

namespace {

// At least 200 natively. Under an emulator each helper takes a tenth of a second to start, so fewer
// rounds keep the test short there; TAVRILO_KILL_TEST_ROUNDS sets the count for any run.
constexpr int NATIVE_ROUNDS = 200;
constexpr int EMULATED_ROUNDS = 80;
// Kills land after 0 to 2 reported saves, then up to this long into the save under way.
constexpr int MAX_SAVES_BEFORE_KILL = 2;
constexpr int MAX_KILL_DELAY_MICROSECONDS = 6000;
// One round in this many kills the helper at once, while it may still be opening the store.
constexpr std::uint64_t EARLY_KILL_EVERY = 8;

int Rounds() {
    const char* rounds = std::getenv("TAVRILO_KILL_TEST_ROUNDS");
    if (rounds != nullptr && std::atoi(rounds) > 0) {
        return std::atoi(rounds);
    }
    return std::string_view(TAVRILO_TEST_EMULATOR).empty() ? NATIVE_ROUNDS : EMULATED_ROUNDS;
}

// The number of the save the store holds, after checking the document is whole and readable.
std::int32_t StoredSaveNumber(const std::filesystem::path& dir) {
    Platform::Log log(false);
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(dir, log);
    EXPECT_TRUE(opened.store) << opened.error;
    if (!opened.store) {
        return -1;
    }
    const std::optional<std::string> text = opened.store->Get("GameSave");
    if (!text) {
        return 0;
    }
    Tavrilo::SaveData document;
    const Tavrilo::SaveDocumentReadResult read = Tavrilo::SaveDocumentJson::Read(*text, document);
    EXPECT_TRUE(read.parsed && read.errors.empty()) << *text;
    const std::int32_t n = document.gameSaveData->playerData.PlayTime();
    GameData::SaveData expected;
    FillSaveLoopDocument(expected, n);
    EXPECT_EQ(*document.gameSaveData, expected) << "save " << n << " is not whole";
    return n;
}

} // namespace

TEST(SaveKill, EveryKillLeavesTheLastFinishedSaveOrTheOneUnderWay) {
    TempDir dir;
    Platform::Rng rng(0x5EEDu);
    const int rounds = Rounds();
    std::int32_t stored = 0;
    int roundsWithProgress = 0;
    for (int round = 0; round < rounds; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        ChildProcess child(TAVRILO_TEST_EMULATOR, TAVRILO_SAVE_LOOP,
                           {dir.Path().string(), std::to_string(report[1])});
        close(report[1]);
        ASSERT_TRUE(child.Started());
        std::int32_t finished = stored;
        if (rng.NextBits() % EARLY_KILL_EVERY != 0) {
            // Wait until the helper has loaded the document, so the kill lands among its saves.
            std::int32_t loaded = 0;
            ASSERT_EQ(read(report[0], &loaded, sizeof loaded), static_cast<ssize_t>(sizeof loaded));
            ASSERT_EQ(loaded, stored) << "the helper loaded another document than the one stored";
            finished = loaded;
            for (int saves = rng.Range(0, MAX_SAVES_BEFORE_KILL + 1); saves > 0; --saves) {
                ASSERT_EQ(read(report[0], &finished, sizeof finished), static_cast<ssize_t>(sizeof finished));
            }
            usleep(static_cast<useconds_t>(rng.Range(0, MAX_KILL_DELAY_MICROSECONDS)));
        }
        ASSERT_TRUE(child.Kill()) << "the helper ended by itself";
        for (std::int32_t value = 0; read(report[0], &value, sizeof value) == sizeof value;) {
            finished = value;
        }
        close(report[0]);

        const std::int32_t now = StoredSaveNumber(dir.Path());
        ASSERT_TRUE(now == finished || now == finished + 1)
            << "round " << round << ": stored save " << now << ", last finished " << finished;
        roundsWithProgress += now > stored ? 1 : 0;
        stored = now;
    }
    // The kills must have hit a helper that was saving, not only one still starting.
    EXPECT_GT(roundsWithProgress, rounds / 2);
}
