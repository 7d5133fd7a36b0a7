// Test helper: loads the save document from the preference store in the folder argv[1], writes the
// number of the loaded save to the descriptor argv[2], then saves the next numbered document again and
// again, writing each number once its save has returned, until it is killed.
#include <cstdint>
#include <cstdlib>

#include <unistd.h>

#include "game/shell/Singleton.h"
#include "platform/log/Log.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/game/shell/SaveLoopDocument.h"

namespace {

// Stops a helper that nobody killed.
constexpr int MAX_SAVES = 1000000;

void Report(int fd, std::int32_t value) {
    (void)!write(fd, &value, sizeof value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    const int reportFd = std::atoi(argv[2]);
    Platform::Log log(false);
    Platform::SqlitePreferenceStore::OpenResult opened = Platform::SqlitePreferenceStore::Open(argv[1], log);
    if (!opened.store) {
        return 3;
    }
    Tavrilo::Singleton singleton(*opened.store, log);
    singleton.LoadSave();
    Tavrilo::GameData::SaveData& save = *singleton.saveData.gameSaveData;
    Report(reportFd, save.playerData.PlayTime());
    for (int i = 0; i < MAX_SAVES; ++i) {
        FillSaveLoopDocument(save, save.playerData.PlayTime() + 1);
        singleton.Save(false);
        Report(reportFd, save.playerData.PlayTime());
    }
    return 0;
}
