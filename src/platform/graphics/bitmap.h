// Pixels in main memory, and the ways they get there from files.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/runtime/math.h"

namespace torvane {

// RGBA with premultiplied alpha.
using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);

struct Bitmap {
    int width = 0, height = 0;
    // Rows from the top.
    std::vector<Pixel> pixels;

    Bitmap() = default;
    // Transparent.
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height, Pixel(0)) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool IsEmpty() const { return pixels.empty(); }
};

// Keeps the drawing's proportions. Empty when it cannot be read.
Bitmap RasterizeSvg(std::string_view svg, int width);
// Empty for anything but a sound PNG or JPEG of a reasonable size.
Bitmap DecodeBitmap(std::string_view bytes);
// Each pixel is the mean of `factor` by `factor` pixels.
Bitmap Shrunk(const Bitmap& bitmap, int factor);
// For opaque pictures.
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);
// For opaque pictures; `quality` from 0 to 100.
bool WriteJpeg(const Bitmap& bitmap, const std::filesystem::path& file, int quality);

}  // namespace torvane
