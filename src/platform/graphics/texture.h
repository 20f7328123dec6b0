// An RGBA picture in GL memory, with premultiplied alpha. Only made while drawing, when there is a context.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/runtime/math.h"

namespace torvane {

class Texture;

// Told of every texture whose pixels are about to change, or which is about to go, while it can still draw with it.
class TextureWatcher {
public:
    virtual void BeforeChange(const Texture& texture) = 0;

protected:
    TextureWatcher();
    TextureWatcher(const TextureWatcher&) = delete;
    TextureWatcher& operator=(const TextureWatcher&) = delete;
    ~TextureWatcher();
};

class Texture {
public:
    // `pixels` are rows from the top, or null for undefined content.
    Texture(int width, int height, const void* pixels = nullptr);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void Write(int x, int y, int regionWidth, int regionHeight, const void* pixels) const;
    // Into texels that nothing drawn so far shows, such as a free place in an atlas: the watchers are not told, so
    // what waits to be drawn with the texture is not drawn first.
    void WriteUnused(int x, int y, int regionWidth, int regionHeight, const void* pixels) const;
    // Keeps the pixels and the name, with undefined content beyond them. Changes the framebuffer binding.
    void Grow(int newWidth, int newHeight);

    // Before its pixels are drawn into: a new Version, of which the watchers are told first.
    void Changing() const;
    // The same, before only the texels of `areas` (x, y, width and height, in GL texels from the bottom left) are drawn
    // into, so that a picture that shows the texture may be drawn again only there.
    void Changing(std::span<const glm::ivec4> areas) const;
    // Differs from that of any other texture, and from its own before each change.
    std::uint64_t Version() const { return version; }
    // The texels that changed since `before`, one of its versions of late; none when it is the version now, and
    // nothing when that is not known, as when all of it changed since.
    std::optional<std::vector<glm::ivec4>> ChangedSince(std::uint64_t before) const;

    unsigned Id() const { return id; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    // A change that only some texels took: from the version before it to the next one.
    struct Change {
        std::uint64_t before;
        std::vector<glm::ivec4> areas;
    };
    void Changed(std::vector<glm::ivec4> areas) const;

    unsigned id = 0;
    int width, height;
    mutable std::uint64_t version;
    // The latest of them, unbroken by a change of all texels.
    mutable std::vector<Change> changes;
};

// Software GL builds a shader for each pattern of power-of-two sides among the textures that it samples, which takes
// tens of milliseconds each time. Storage one texel longer on such sides lets all textures share one shader.
glm::ivec2 StorageSizeFor(glm::ivec2 size);

// `uv` starts at the picture's top left; a negative height turns a rendered texture the right way up.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    // A 3D picture, drawn with one sample a pixel: the painter smooths its edges as it draws it.
    bool rough = false;
    // Every texel is opaque, so that where it is laid exactly on the pixels at full strength, it may be copied there.
    bool opaque = false;
};

}  // namespace torvane
