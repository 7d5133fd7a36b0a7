// A save is never half-written: a child process saves in a loop and is killed at random moments; after
// each kill the store is reopened and must hold the last document the child finished saving or the one
// it was saving, readable in full. The child reports every finished save through a pipe.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/shell/GameData.h"
#include "game/shell/SaveDocumentJson.h"
#include "game/shell/Singleton.h"
#include "platform/log/Log.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "platform/time/Rng.h"
#include "tests/platform/TempDir.h"

using Platform::SqlitePreferenceStore;
using Tavrilo::GameData;

namespace {

// Natively at least 200; slow emulated runs may ask for fewer through the environment.
constexpr int DEFAULT_ROUNDS = 200;
// Kills land up to this long after the child has loaded the document.
constexpr int MAX_KILL_DELAY_MICROSECONDS = 6000;
// One round in this many kills the child at once, while it may still be opening the store.
constexpr std::uint64_t EARLY_KILL_EVERY = 8;

int Rounds() {
    const char* rounds = std::getenv("TAVRILO_KILL_TEST_ROUNDS");
    return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : DEFAULT_ROUNDS;
}

// Fills the document for save number n so that a mix of two documents would show.
void Fill(GameData::SaveData& save, std::int32_t n) {
    save.playerData = GameData::PlayerData(n, n);
    save.resDatas.clear();
    for (std::int32_t i = 0; i <= n % 40; ++i) {
        save.resDatas.emplace_back("item" + std::to_string(i) + std::string(64, 'x'), n);
    }
}

void Report(int fd, std::int32_t value) {
    (void)!write(fd, &value, sizeof value);
}

// The child: load the stored document, then save the next one forever, reporting each finished save.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int reportFd) {
    Platform::Log log(false);
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(dir, log);
    if (!opened.store) {
        _exit(2);
    }
    Tavrilo::Singleton singleton(*opened.store, log);
    singleton.LoadSave();
    GameData::SaveData& save = *singleton.saveData.gameSaveData;
    Report(reportFd, save.playerData.PlayTime());
    for (int i = 0; i < 1000000; ++i) {
        Fill(save, save.playerData.PlayTime() + 1);
        singleton.Save(false);
        Report(reportFd, save.playerData.PlayTime());
    }
    _exit(0);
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
    Fill(expected, n);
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
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            SaveForever(dir.Path(), report[1]);
        }
        close(report[1]);
        std::int32_t finished = stored;
        if (rng.NextBits() % EARLY_KILL_EVERY != 0) {
            // Wait until the child has loaded the document, so the kill lands among its saves.
            std::int32_t loaded = 0;
            ASSERT_EQ(read(report[0], &loaded, sizeof loaded), static_cast<ssize_t>(sizeof loaded));
            ASSERT_EQ(loaded, stored) << "the child loaded another document than the one stored";
            usleep(static_cast<useconds_t>(rng.Range(0, MAX_KILL_DELAY_MICROSECONDS)));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << status;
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
    // The kills must have hit a child that was saving, not only one still starting.
    EXPECT_GT(roundsWithProgress, rounds / 2);
}
