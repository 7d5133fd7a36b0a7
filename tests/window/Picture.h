// An RGBA picture read from a PNG (a screenshot the play command wrote), with pixels addressed from the
// bottom left as the renderer's are.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <stb_image.h>

#include "WindowFixture.h"
#include "platform/math/Vec2.h"

namespace TavriloTest {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    explicit Picture(const std::string& path) {
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
        if (data != nullptr) {
            rgba.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
            stbi_image_free(data);
        }
    }
    // The pixel x across and y up from the bottom left (clamped to the picture).
    Rgb At(int x, int y) const { return PixelOf(rgba, width, height, x, y); }
    float LuminanceAt(Platform::Vec2 pixel) const {
        return At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).Luminance();
    }
};

} // namespace TavriloTest
