// The image is encoded in memory and written with every write checked, since the encoder's own file
// writing does not tell a full disk from success.
#include "app/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <stb_image_write.h>

namespace Tavrilo::App {

namespace {

// The encoder may hand over its output in several pieces, so each one is added at the end of the
// vector behind context.
void Append(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<unsigned char>*>(context);
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
}

} // namespace

std::string WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
    // Keeps the encoder from reading past the pixels: a 2 x 2 picture needs 16 bytes. Widening
    // before the multiplication avoids int overflow.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        return "no picture to write";
    }
    std::vector<unsigned char> png;
    if (stbi_write_png_to_func(&Append, &png, width, height, 4, rgba.data(), width * 4) == 0) {
        return "the picture could not be encoded";
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return std::strerror(errno);
    }
    // The flush brings out an error that buffering would otherwise hide until the close.
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    // Kept now because fclose may change errno.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) {
        return {};
    }
    const std::string why = std::strerror(written ? errno : writeError);
    std::error_code ignored;
    // The check spares a path that names something else, such as a device.
    if (std::filesystem::is_regular_file(path, ignored)) {
        std::filesystem::remove(path, ignored);
    }
    return why;
}

} // namespace Tavrilo::App
