/*
 * Turns encoded pictures into premultiplied RGBA pixels, shrinks them, and writes them out again
 * through SDL_image. Both ways in wrap the bytes in a stream, let the library decode them and pass
 * the surface to FromSurface, where a failed load becomes an empty bitmap. Both ways out go
 * through an RGB copy without alpha.
 */
#include "platform/graphics/bitmap.h"

#include <memory>
#include <optional>

#include <SDL_image.h>

namespace torvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr unsigned kLongestDecodedSide = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// The stream reads the caller's bytes in place, so they must outlive it. The loaders used here
// leave it open, and its owner closes it.
Stream StreamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

Bitmap FromSurface(const Surface& loaded) {
    if (!loaded) return {};
    // Drawings come in this format already, and a copy of a large one costs milliseconds.
    const bool isRgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            SDL_FreeSurface);
    SDL_Surface* surface = isRgba ? loaded.get() : converted.get();
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    // SDL premultiplies ARGB8888 only. On a little-endian machine RGBA32 has its alpha in the same
    // top byte, and the three colours are treated alike, so the bytes stay in RGBA order.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    return bitmap;
}

unsigned BigEndian(std::string_view bytes) {
    unsigned value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

// From the header alone: a few bytes can announce a picture that fills the memory.
std::optional<glm::uvec2> AnnouncedSize(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
        return glm::uvec2(BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4)));
    }
    if (!bytes.starts_with(kJpegSignature)) return std::nullopt;
    // Walks the JPEG's segments up to the frame header, which holds the height before the width. A
    // segment's length counts its own two bytes but not the marker's: from 2, a length of 16 leads
    // to 20. Any marker not listed ends the search without a size.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const unsigned marker = BigEndian(bytes.substr(at + 1, 1));
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) return glm::uvec2(BigEndian(bytes.substr(at + 7, 2)), BigEndian(bytes.substr(at + 5, 2)));
        const bool isTableOrNote =
            marker == 0xC4 || marker == 0xDB || marker == 0xDD || (marker >= 0xE0 && marker < 0xFF);
        if (!isTableOrNote) break;
        at += 2 + BigEndian(bytes.substr(at + 2, 2));
    }
    return std::nullopt;
}

Surface OpaqueSurface(const Bitmap& bitmap) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 24, SDL_PIXELFORMAT_RGB24),
                    SDL_FreeSurface);
    // Alpha is dropped, not divided out, so translucent pixels would come out darkened. The
    // surface's rows may be padded, hence its own pitch.
    if (surface &&
        SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                          bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        surface.reset();
    }
    return surface;
}

}  // namespace

Pixel ToPixel(Color color) {
    // Clamped first, since a byte cannot hold more than 255; the added half rounds. Pure red at
    // alpha 0.5 becomes (128, 0, 0, 128).
    const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    return Pixel(Vec4(Vec3(straight) * straight.a, straight.a) * 255.0f + 0.5f);
}

Bitmap RasterizeSvg(std::string_view svg, int width) {
    const Stream stream = StreamOf(svg);
    if (!stream) return {};
    return FromSurface({IMG_LoadSizedSVG_RW(stream.get(), width, 0), SDL_FreeSurface});
}

Bitmap DecodeBitmap(std::string_view bytes) {
    const auto size = AnnouncedSize(bytes);
    // Checked before the loader takes memory for the pixels. A size is found only behind one of
    // the two signatures, so what is not PNG below is JPEG.
    if (!size || std::max(size->x, size->y) > kLongestDecodedSide) return {};
    const Stream stream = StreamOf(bytes);
    const auto load = bytes.starts_with(kPngSignature) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    return FromSurface({load(stream.get()), SDL_FreeSurface});
}

// A remainder at the right or bottom is left out: 10 pixels by 4 give 2, from the first 8. A side
// shorter than the factor gives one pixel, averaged over what there is. Premultiplied colours can
// be averaged directly, as transparent pixels add nothing.
Bitmap Shrunk(const Bitmap& bitmap, int factor) {
    Bitmap shrunk(std::max(bitmap.width / factor, 1), std::max(bitmap.height / factor, 1));
    const int columns = std::min(factor, bitmap.width), rows = std::min(factor, bitmap.height);
    for (int y = 0; y < shrunk.height; ++y) {
        for (int x = 0; x < shrunk.width; ++x) {
            glm::u64vec4 sum(0);
            for (int i = 0; i < columns * rows; ++i)
                sum += bitmap.At(x * factor + i % columns, y * factor + i / columns);
            shrunk.At(x, y) = sum / glm::u64(columns * rows);
        }
    }
    return shrunk;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = OpaqueSurface(bitmap);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool WriteJpeg(const Bitmap& bitmap, const std::filesystem::path& file, int quality) {
    const Surface surface = OpaqueSurface(bitmap);
    return surface && IMG_SaveJPG(surface.get(), file.c_str(), quality) == 0;
}

}  // namespace torvane
