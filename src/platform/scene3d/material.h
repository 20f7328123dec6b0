// How one slot of a mesh is coloured and lit. A plain value: every MeshNode has its own.
#pragma once

#include <memory>

#include "platform/runtime/math.h"

namespace torvane {

class Picture;

struct Material {
    // Multiplies the vertex colours. An alpha below 1 makes the slot see-through.
    Color tint = Color::White();
    // A glow on top of the light: 0 is none, and 1 or more is the full channel. The alpha is ignored.
    Color emission = Color::Black();
    // The strength of the sun's highlight, 0 to 1.
    float gloss = 0;
    // Shown on the slot's panels (MeshBuilder::Panel); may have see-through parts.
    std::shared_ptr<Picture> picture;

    bool operator==(const Material&) const = default;
};

// The light of a whole world. The defaults are a warm, clear day on which level ground shows its own colour.
struct Lighting {
    Vec3 towardsSun{-0.36f, 0.80f, 0.48f};
    Color sun{0.37f, 0.34f, 0.28f};
    // What faces get without the sun, looking up and looking down.
    Color sky{0.72f, 0.74f, 0.78f};
    Color ground{0.60f, 0.60f, 0.66f};
    // Between these distances from a perspective camera, things fade into its background. Off while `hazeEnd` is 0.
    float hazeStart = 0;
    float hazeEnd = 0;

    bool operator==(const Lighting&) const = default;
};

}  // namespace torvane
