// Writes RGBA pixels (rows from the top) as a PNG file.
#pragma once

#include <string>
#include <vector>

namespace Tavrilo::App {

// Why the file could not be written in full (the system's words, a full disk among them); empty when it
// was. A regular file left half-written is removed.
std::string WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

} // namespace Tavrilo::App
