// The tavrilo executable: one program, subcommands for playing, headless runs and inspection.
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CheckContent.h"
#include "app/HeadlessRun.h"
#include "app/Inspect.h"
#include "app/PlayCommand.h"

namespace {

int Usage() {
    std::cerr
        << "usage: tavrilo play|run [--screenshot FILE.png] [--frames N] [--input FILE] [--data-dir DIR]\n"
           "       tavrilo check-content [DIR]\n"
           "       tavrilo inspect registry|groups|roster|events\n"
           "       tavrilo run --headless [--frames N | --seconds S] [--frame-time F] [--data-dir DIR]\n"
           "                   [--content-dir DIR] [--input FILE] [--trace-events] [--summary-json FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc < 2 ? "play" : argv[1];
    if (command == "play") {
        const std::vector<std::string_view> rest(argv + std::min(argc, 2), argv + argc);
        return Tavrilo::App::Play(rest, std::cout, std::cerr);
    }
    if (command == "check-content") {
        const std::vector<std::string_view> args(argv + 2, argv + argc);
        return Tavrilo::App::CheckContent(args, std::cout, std::cerr);
    }
    if (command == "inspect" && argc == 3) {
        if (Tavrilo::App::Inspect(argv[2], std::cout)) {
            return 0;
        }
        std::cerr << "tavrilo inspect: unknown table '" << argv[2] << "'\n";
        return Usage();
    }
    if (command == "run") {
        const std::vector<std::string_view> rest(argv + 2, argv + argc);
        if (std::find(rest.begin(), rest.end(), "--headless") == rest.end()) {
            // A run with a window is the game itself: `tavrilo run --screenshot out.png` writes its last
            // frame.
            return Tavrilo::App::Play(rest, std::cout, std::cerr);
        }
        const Tavrilo::App::RunArguments parsed =
            Tavrilo::App::ParseRunArguments(std::vector<std::string>(argv + 2, argv + argc));
        if (!parsed.error.empty()) {
            std::cerr << "tavrilo run: " << parsed.error << '\n';
            return 2;
        }
        return Tavrilo::App::RunHeadless(parsed.options, std::cout, std::cerr);
    }
    return Usage();
}
