// The tavrilo executable: one program, subcommands for playing, headless runs and inspection
// (app/CommandLine.h reads them; `tavrilo --help` lists them).
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return Tavrilo::App::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                        std::cerr);
}
