// The store's answers to trouble with its file: a damaged file is set aside under a new name, logged, and a
// new store started; a kill followed by the loss of the log file loses at most the last flush; a full disk
// and a folder the game may not write in are reported as what they are, with the store left alone.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/platform/ChildProcess.h"
#include "tests/platform/TempDir.h"

using Platform::SqlitePreferenceStore;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Overwrite(const fs::path& path, std::uintmax_t offset, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file << bytes;
}

// A folder for a store, with the log it writes to.
struct StoreFolder {
    std::unique_ptr<SqlitePreferenceStore> Open() {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(dir.Path(), log);
        EXPECT_TRUE(opened.store) << opened.error;
        return std::move(opened.store);
    }
    // A store holding a few saves, closed cleanly.
    void WriteSaves() {
        auto store = Open();
        for (int i = 0; i < 40; ++i) {
            store->Set("GameSave." + std::to_string(i), std::string(300, static_cast<char>('a' + i % 26)));
        }
        store->Flush();
    }
    // Runs the store holder, which flushes each pair in turn and is then killed.
    void KillAfterFlushing(const std::vector<std::string>& pairs) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        std::vector<std::string> args{dir.Path().string(), std::to_string(ready[1])};
        args.insert(args.end(), pairs.begin(), pairs.end());
        ChildProcess holder(TAVRILO_TEST_EMULATOR, TAVRILO_STORE_HOLDER, args);
        close(ready[1]);
        char opened = 0;
        ASSERT_EQ(read(ready[0], &opened, 1), 1);
        close(ready[0]);
        ASSERT_EQ(opened, 'y');
        EXPECT_TRUE(holder.Kill());
    }

    fs::path File() const { return dir.Path() / SqlitePreferenceStore::FILE_NAME; }

    Platform::Log log{false};
    Platform::LogRecorder recorder{log};
    TempDir dir;
};

struct StoreTroubleTest : ::testing::Test, StoreFolder {};

} // namespace

// A damaged file used to open as an empty store (a new game) and take the next saves, or to be refused
// with the advice to move it away by hand.
TEST(StoreTrouble, ADamagedFileIsSetAsideLoggedAndANewStoreStarted) {
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const Damage damages[] = {
        {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"cut to its first page", [](const fs::path& p) { fs::resize_file(p, 4096); }},
        {"its second page overwritten",
         [](const fs::path& p) { Overwrite(p, 4096, std::string(4096, '\x5a')); }},
        {"its header overwritten", [](const fs::path& p) { Overwrite(p, 0, "not a database at all"); }},
        {"another kind of file", [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "a letter"; }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        StoreFolder fixture;
        fixture.WriteSaves();
        d.damage(fixture.File());
        const std::string damaged = ReadFile(fixture.File());
        const fs::path aside = fixture.File().string() + ".damaged-1";
        {
            auto store = fixture.Open();
            ASSERT_TRUE(store);
            EXPECT_FALSE(store->Has("GameSave.0"));
            EXPECT_TRUE(fixture.recorder.Contains(Platform::LogType::Error, "are damaged"));
            EXPECT_TRUE(fixture.recorder.Contains(Platform::LogType::Error,
                                                  "they are kept as " + aside.string() + " and a new store"));
            store->Set("GameSave", "new");
            EXPECT_TRUE(store->Flush());
        }
        EXPECT_TRUE(ReadFile(aside) == damaged) << "the damaged file is kept as it was";
        EXPECT_EQ(fixture.Open()->Get("GameSave"), "new");
    }
}

// The second damaged file goes under the next free name; the first one stays.
TEST_F(StoreTroubleTest, EachDamagedFileKeepsItsOwnName) {
    for (int round = 1; round <= 2; ++round) {
        WriteSaves();
        fs::resize_file(File(), 4096);
        Open();
        EXPECT_TRUE(fs::exists(File().string() + ".damaged-" + std::to_string(round)));
    }
    EXPECT_EQ(fs::file_size(File().string() + ".damaged-1"), 4096u);
}

// The store used to checkpoint its log only when it closed: after a kill, every save of the session was
// in the log alone.
TEST_F(StoreTroubleTest, AKillAndALostLogFileLoseNoFlushedSave) {
    KillAfterFlushing({"GameSave=first", "Other=second", "GameSave=third"});
    fs::remove(File().string() + "-wal");
    fs::remove(File().string() + "-shm");
    auto store = Open();
    EXPECT_EQ(store->Get("GameSave"), "third");
    EXPECT_EQ(store->Get("Other"), "second");
    EXPECT_TRUE(recorder.entries.empty());
}

// Both used to be reported as a file that is not a store, with the advice to move it away.
TEST(StoreTrouble, AFullDiskOrAFolderWithoutWritePermissionIsReportedAsSuchAndTheStoreLeftAlone) {
    const std::pair<const char*, const char*> modes[] = {
        {"full", "the disk holding "},
        {"readonly", "the game may not write in "},
    };
    for (const auto& [mode, reason] : modes) {
        SCOPED_TRACE(mode);
        TempDir dir;
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        ChildProcess probe(TAVRILO_TEST_EMULATOR, TAVRILO_STORE_TROUBLE_PROBE,
                           {dir.Path().string(), mode, std::to_string(report[1])});
        close(report[1]);
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        close(report[0]);
        const int code = probe.Wait();
        if (code == 77) {
            GTEST_SKIP() << "this system does not let a test mount a small disk of its own";
        }
        ASSERT_EQ(code, 0) << text;
        EXPECT_NE(text.find("error: Cannot open the preferences"), std::string::npos) << text;
        EXPECT_NE(text.find(reason + dir.Path().string()), std::string::npos) << text;
        EXPECT_NE(text.find("the store is left as it is"), std::string::npos) << text;
        EXPECT_EQ(text.find("move it away"), std::string::npos) << text;
        EXPECT_NE(text.find("store: unchanged"), std::string::npos) << text;
    }
}
