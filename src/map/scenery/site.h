// The tools that the town's scenery is modelled with. A TownModel collects the geometry, sorted into chunks that can
// be culled; a Site is one place in it, with its own origin and turn, on which one thing is built.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "platform/scene3d/mesh_builder.h"

namespace torvane {

constexpr float kKerbHeight = 0.16f;  // everything but the roads stands this high
constexpr float kSeaLevel = -1;
constexpr int kGlowSlot = 1;  // the parts of a landmark that the highlighter makes pulse

class Site;

// A thin thing that stands tall by a street, such as a lamp: too thin for the focus camera to climb over, it is faded
// out of the way instead, and so it is also kept as a mesh of its own, in world space.
struct TallProp {
    MeshRef mesh;
    Vec2 at;
};

class TownModel {
public:
    struct Chunk {
        // Without the tall props, for a camera that looks from any side and shows those by themselves.
        MeshRef withoutTallProps;
        MeshRef whole;
    };

    MeshBuilder& ChunkAt(Vec2 place);
    // The part of the chunk at that place that holds its tall props.
    MeshBuilder& TallPropsAt(Vec2 place);
    // Builds `build` on a site into the chunk, and once more by itself into `tallProps`.
    void AddTallProp(Vec2 at, float turn, const std::function<void(Site&)>& build);
    // To be shown turned by kMapYaw: their bounds line up with the screen, which lets more of them be culled.
    std::vector<Chunk> BuildChunks();

    // Boxes around everything tall enough to hide a car from the focus camera.
    std::vector<Bounds> obstacles;
    std::vector<TallProp> tallProps;

private:
    std::map<std::pair<int, int>, MeshBuilder> chunks, tallChunks;
};

class Site {
public:
    // Builds into the chunk of that place, or into a mesh of the caller's. Local y = 0 is the top of the kerb.
    Site(TownModel& town, Vec2 at, float turn = 0, int variant = -1);
    Site(TownModel& town, MeshBuilder& mesh, Vec2 at, float turn = 0, int variant = -1);
    ~Site();
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    // Variety comes from the place alone, so the town looks the same in every game.
    float Vary(float from, float to);
    bool Chance(float share) { return Vary(0, 1) < share; }
    std::uint32_t Pick(std::initializer_list<std::uint32_t> choices);

    // Declares a solid: it casts a shadow and keeps the focus camera away.
    void Mass(Vec3 base, Vec3 size);
    void RoundMass(Vec3 base, float radius, float height);
    // A painted Block that is also a Mass.
    void Walls(std::uint32_t colour, Vec3 base, Vec3 size);

    // A flat patch of ground. Higher layers lie on top of lower ones.
    void Patch(std::uint32_t colour, Vec2 centre, Vec2 size, int layer = 1);
    // A rim, a roof deck and some machinery on top of walls of this size.
    void FlatRoof(std::uint32_t rim, Vec3 base, Vec3 size, bool machinery = true);
    // Rows of framed windows on all four walls; the ground floor's front is left free when `skipFront`.
    void Windows(Vec3 base, Vec3 size, float floorHeight, Vec2 window, bool skipFront = false);
    // Runs `add(width)` for each wall, with the origin at the middle of its foot and +z pointing out of it.
    void EachWall(Vec3 base, Vec3 size, const std::function<void(int wall, float width)>& add);
    // A striped, sloping awning out from a wall that faces +z.
    void Awning(std::uint32_t colour, Vec3 top, float width, float depth);
    // Glass that is darker at the foot and mirrors the sky at the top, facing +z.
    void Glass(Vec3 centre, Vec2 size);

    Vec3 ToWorld(Vec3 local) const;

    TownModel& town;
    MeshBuilder& b;
    const float turn;

private:
    Vec2 origin;
    int variant;
    std::uint32_t noise;
    MeshBuilder shadows;
};

// A number in [0, 1) that depends only on its arguments.
float PlaceNoise(Vec2 place, int index);

}  // namespace torvane
