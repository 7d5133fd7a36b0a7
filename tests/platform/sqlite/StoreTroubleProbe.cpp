// Test helper: opens the preference store on a disk in trouble and writes what happened to the descriptor
// argv[3]. argv[1] is an empty folder, argv[2] "full" (no space left) or "readonly" (a folder the game may
// not write in). The helper mounts a small memory disk on the folder inside its own user and mount
// namespaces (so it needs no privileges and leaves nothing mounted behind), writes a healthy store there,
// then fills the disk, or takes the write permission off the folder and gives up the capabilities that
// would pass over it, and opens the store again. It reports
//   "error: <the open's error>" or "opened: <the log's warnings and errors>"
//   "store: unchanged" or "store: changed"
// and exits 0, or exits 77 when the system does not let it mount the disk.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/sqlite/SqlitePreferenceStore.h"

namespace {

constexpr int SKIP = 77;

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Becomes root of new user and mount namespaces, mapped to the caller's ids.
bool EnterNamespaces() {
    const std::string uid = std::to_string(getuid());
    const std::string gid = std::to_string(getgid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteFile("/proc/self/setgroups", "deny") &&
           WriteFile("/proc/self/uid_map", "0 " + uid + " 1") &&
           WriteFile("/proc/self/gid_map", "0 " + gid + " 1") &&
           mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Gives up the capabilities that pass over file permissions, which root holds.
bool DropPermissionOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    const unsigned overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    data[0].effective &= ~overrides;
    data[0].permitted &= ~overrides;
    return syscall(SYS_capset, &header, data) == 0;
}

// Fills the disk at dir to the last byte.
void Fill(const std::string& dir) {
    const int fd = open((dir + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return 2;
    }
    const std::string dir = argv[1];
    const std::string mode = argv[2];
    const int out = std::atoi(argv[3]);
    if (!EnterNamespaces() || mount("tavrilo-test", dir.c_str(), "tmpfs", 0, "size=512k") != 0) {
        return SKIP;
    }
    Platform::Log log(false);
    {
        Platform::SqlitePreferenceStore::OpenResult healthy = Platform::SqlitePreferenceStore::Open(dir, log);
        if (!healthy.store) {
            return 3;
        }
        healthy.store->Set("GameSave", std::string(2000, 's'));
        healthy.store->Flush();
    }
    const std::string path = dir + "/" + std::string(Platform::SqlitePreferenceStore::FILE_NAME);
    const std::string before = ReadFile(path);
    if (mode == "full") {
        Fill(dir);
    } else if (chmod(dir.c_str(), 0555) != 0 || !DropPermissionOverrides()) {
        return SKIP;
    }
    Platform::LogRecorder recorder(log);
    std::ostringstream report;
    Platform::SqlitePreferenceStore::OpenResult opened = Platform::SqlitePreferenceStore::Open(dir, log);
    if (opened.store) {
        opened.store->Set("GameSave", std::string(100000, 't'));
        opened.store->Flush();
        report << "opened:";
        for (const auto& entry : recorder.entries) {
            report << ' ' << entry.message;
        }
        opened.store.reset();
    } else {
        report << "error: " << opened.error;
    }
    report << "\nstore: " << (ReadFile(path) == before ? "unchanged" : "changed") << '\n';
    const std::string text = report.str();
    (void)!write(out, text.data(), text.size());
    return 0;
}
