// Starts a helper program of the tests as a child process, through the emulator when the tests run
// under one (a forked child of an emulated process cannot be relied on to run). The child inherits the
// test's open descriptors, so a pipe's write end can be handed over by number. Killed when it goes.
#pragma once

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class ChildProcess {
public:
    // emulator: the emulator command line, words separated by spaces; empty for a native run.
    ChildProcess(const std::string& emulator, const std::string& program,
                 const std::vector<std::string>& args) {
        std::vector<std::string> words;
        std::istringstream split(emulator);
        for (std::string word; split >> word;) {
            words.push_back(word);
        }
        words.push_back(program);
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
    }
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    // Waits for the child to end by itself; its exit code, or -1 when it did not exit normally.
    int Wait() {
        if (pid_ <= 0) {
            return -1;
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Kills the child at once and waits for it; whether it died of the kill rather than ending by itself.
    bool Kill() {
        if (pid_ <= 0) {
            return false;
        }
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
};
