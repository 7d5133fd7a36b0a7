// Test helper: opens the preference store in the folder argv[1], sets and flushes each "key=value" of the
// further arguments in turn, writes 'y' (opened) or 'n' to the descriptor argv[2], then holds the store
// until it is killed.
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/sqlite/SqlitePreferenceStore.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        return 2;
    }
    Platform::Log log(false);
    const Platform::SqlitePreferenceStore::OpenResult held =
        Platform::SqlitePreferenceStore::Open(argv[1], log);
    for (int i = 3; i < argc && held.store; ++i) {
        const std::string pair = argv[i];
        const std::size_t equals = pair.find('=');
        held.store->Set(pair.substr(0, equals), pair.substr(equals + 1));
        held.store->Flush();
    }
    const char opened = held.store ? 'y' : 'n';
    (void)!write(std::atoi(argv[2]), &opened, 1);
    for (;;) {
        pause();
    }
}
