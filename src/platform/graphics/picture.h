// Something that an image widget can show, shared by all who show it. A picture costs nothing until it is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/graphics/texture.h"

namespace torvane {

class Painter;

class RasterCache;

class Picture {
public:
    virtual ~Picture() = default;

    // The natural size, in canvas units.
    virtual Vec2 Size() const = 0;
    // The pixels for showing it at about that size. Without a texture nothing is drawn.
    virtual TextureRegion Realize(Painter& painter, Vec2 pixelSize) = 0;
    // Says that Realize is about to be asked for about that size, so that slow pixels can be made beside the game
    // while it does other work. Without a cache at hand, nothing counts as made.
    virtual void Foresee(Vec2 /*pixelSize*/, RasterCache* /*rasters*/) {}
};

using Sprite = std::shared_ptr<Picture>;

// Unique in the process, since a window and its rasters may outlive a game: what pictures name their rasters by.
std::uint32_t NewPictureId();

// The drawing assets/art/<name>.svg, such as "icons/cash". An unknown name logs an error and gives null.
Sprite Art(std::string_view name);
// A PNG or JPEG from outside. Null when it is damaged or unreasonably large.
Sprite DecodePicture(std::string_view bytes);
// One line of white lettering, as it stands, in the middle of an opaque plate. For signs in a 3D world.
Sprite TextPlate(std::string_view text, Vec2 size, Color ground);

}  // namespace torvane
