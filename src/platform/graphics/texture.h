// An RGBA picture in GL memory, with premultiplied alpha. Only made while drawing, when there is a context.
#pragma once

#include "platform/runtime/math.h"

namespace torvane {

class Texture {
public:
    // `pixels` are rows from the top, or null for undefined content.
    Texture(int width, int height, const void* pixels = nullptr);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void Write(int x, int y, int regionWidth, int regionHeight, const void* pixels) const;
    // Keeps the pixels and the name, with undefined content beyond them. Changes the framebuffer binding.
    void Grow(int newWidth, int newHeight);

    unsigned Id() const { return id; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    unsigned id = 0;
    int width, height;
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
};

}  // namespace torvane
