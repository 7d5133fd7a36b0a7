// Writes RGBA pixels (rows from the top) as a PNG file.
#pragma once

#include <string>
#include <vector>

namespace Tavrilo::App {

// False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

} // namespace Tavrilo::App
