// The tavrilo executable: one program, subcommands for playing, headless runs and inspection.
#include <iostream>
#include <string_view>

#include "app/Inspect.h"

namespace {

int Usage() {
    std::cerr << "usage: tavrilo inspect registry|groups|roster|events\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Tavrilo::App::Inspect("registry", std::cout) ? 0 : 1;
    }
    const std::string_view command = argv[1];
    if (command == "inspect" && argc == 3) {
        if (Tavrilo::App::Inspect(argv[2], std::cout)) {
            return 0;
        }
        std::cerr << "tavrilo inspect: unknown table '" << argv[2] << "'\n";
        return Usage();
    }
    return Usage();
}
