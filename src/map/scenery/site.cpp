/*
 * Turns what is modelled in a Site's local space into geometry in the chunks of a TownModel, with
 * shadows and camera obstacles beside it. A Site pushes its placement onto a shared MeshBuilder
 * when constructed and takes it off in its destructor, where the shadows gathered in world space
 * join the mesh; a mesh must therefore not be built before its Site is gone. Chunks are stored
 * turned back by kMapYaw, and BuildChunks joins the tall props to them at the end. Random choices
 * are hashed from the position, so the same place and the same order of draws repeat the same
 * result.
 */
#include "map/scenery/site.h"

#include <algorithm>
#include <cmath>

#include "map/town/map_view.h"

namespace torvane {
namespace {

constexpr Vec2 kChunkSize{22, 50};
constexpr float kLayerHeight = 0.015f;
// In world space, unlike the heights passed to a Site: 0.26 m, which clears the flat patches on
// top of the kerb.
constexpr float kShadowHeight = kKerbHeight + 0.1f;
constexpr float kShadowOpacity = 0.22f;
constexpr Vec2 kShadowPerMetre{0.5f, 0.26f};
constexpr float kLowestObstacle = 3;

std::uint32_t Scramble(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7FEB352DU;
    value = (value ^ (value >> 15)) * 0x846CA68BU;
    return value ^ (value >> 16);
}

// Positions are rounded to 10 cm, so 1.19 and 1.23 both count as 12. Scrambling y before x is
// added keeps (1, 2) and (2, 1) apart.
std::uint32_t SeedOf(Vec2 place) {
    const auto cell = [](float value) { return static_cast<std::uint32_t>(std::lround(value * 10)); };
    return Scramble(cell(place.x) + Scramble(cell(place.y) + 1));
}

// Keeps the upper 24 bits, which a float holds exactly; with all 32 the largest values would round
// up to 1.
float ToUnit(std::uint32_t value) {
    return static_cast<float>(value >> 8) / (1 << 24);
}

}  // namespace

// Index 1 gives the same number as the first draw of a Site at that place, since Vary adds 1
// before it scrambles.
float PlaceNoise(Vec2 place, int index) {
    return ToUnit(Scramble(SeedOf(place) + index));
}

namespace {

MeshBuilder& CellAt(std::map<std::pair<int, int>, MeshBuilder>& cells, Vec2 place) {
    // Floor rather than a cast, so that cells left of or above the origin do not merge with cell
    // 0.
    const glm::ivec2 cell(glm::floor(ToPanSpace(place) / kChunkSize));
    const auto [chunk, isNew] = cells.try_emplace({cell.x, cell.y});
    // Only once for each builder, as the rotation stays under all that later sites push on it.
    if (isNew) chunk->second.RotateY(-kMapYaw);
    return chunk->second;
}

}  // namespace

MeshBuilder& TownModel::ChunkAt(Vec2 place) {
    return CellAt(chunks, place);
}

MeshBuilder& TownModel::TallPropsAt(Vec2 place) {
    return CellAt(tallChunks, place);
}

// Both runs start from the same seed, so Vary and Pick choose alike in each. Anything else that
// `build` does happens twice: a Mass in it would record its obstacle two times.
void TownModel::AddTallProp(Vec2 at, float turn, const std::function<void(Site&)>& build) {
    {
        Site site(*this, TallPropsAt(at), at, turn);
        build(site);
    }
    MeshBuilder own;
    {
        Site site(*this, own, at, turn);
        build(site);
    }
    tallProps.push_back({own.Build(), at});
}

// The tall props come last in a chunk's whole mesh; nothing else lies in the same planes as they do, so the order
// shows nowhere.
std::vector<TownModel::Chunk> TownModel::BuildChunks() {
    // A cell may hold only tall props.
    for (const auto& [cell, props] : tallChunks) chunks.try_emplace(cell);
    std::vector<Chunk> built;
    for (auto& [cell, chunk] : chunks) {
        const auto props = tallChunks.find(cell);
        if (props == tallChunks.end() || props->second.IsEmpty()) {
            if (!chunk.IsEmpty()) {
                const MeshRef mesh = chunk.Build();
                built.push_back({mesh, mesh});
            }
            continue;
        }
        const MeshRef without = chunk.IsEmpty() ? nullptr : chunk.Build();
        // Both meshes already lie in the chunk's turned space, so this builder gets no rotation of
        // its own.
        MeshBuilder whole;
        if (without) whole.Append(*without);
        whole.Append(*props->second.Build());
        built.push_back({without, whole.Build()});
    }
    return built;
}

Site::Site(TownModel& town, Vec2 at, float turn, int variant) : Site(town, town.ChunkAt(at), at, turn, variant) {}

Site::Site(TownModel& town, MeshBuilder& mesh, Vec2 at, float turn, int variant)
    : town(town), b(mesh), turn(turn), origin(at), variant(variant), noise(SeedOf(at)) {
    // The turn comes after the shift, so the model turns about its own origin and not about the
    // town's.
    b.Push().Translate({at.x, kKerbHeight, at.y}).RotateY(turn);
}

Site::~Site() {
    b.Pop();
    // After the Pop, because the shadows are already in world space and would otherwise be placed
    // a second time.
    if (!shadows.IsEmpty()) b.Append(*shadows.Build());
}

// Each draw moves the state on, so a draw added or removed in a model changes all the later ones
// of that site.
float Site::Vary(float from, float to) {
    noise = Scramble(noise + 1);
    return from + (to - from) * ToUnit(noise);
}

std::uint32_t Site::Pick(std::initializer_list<std::uint32_t> choices) {
    // A given variant replaces the draw and leaves the noise as it was: variant 5 among four
    // choices takes number 1. `choices` must not be empty.
    const auto index = variant >= 0 ? static_cast<size_t>(variant) : static_cast<size_t>(Vary(0, 1000));
    return choices.begin()[index % choices.size()];
}

// Must match the transform pushed in the constructor: with a turn of 90, local (0, 0, 1) comes out
// 1 m along +x. Transforms pushed on `b` since then are not included.
Vec3 Site::ToWorld(Vec3 local) const {
    const float sin = std::sin(glm::radians(turn)), cos = std::cos(glm::radians(turn));
    return {origin.x + local.x * cos + local.z * sin, local.y + kKerbHeight, origin.y - local.x * sin + local.z * cos};
}

void Site::Mass(Vec3 base, Vec3 size) {
    // `base` is the middle of the foot. The world box is aligned to the axes, so a turned solid
    // gets a larger one: 2 by 2 m turned by 45 degrees fills about 2.83 by 2.83.
    const Bounds local = Bounds::Around(base + Vec3(0, size.y / 2, 0), size);
    Bounds box;
    for (int corner = 0; corner < 8; ++corner) box.Include(ToWorld(local.Corner(corner)));
    if (box.max.y > kLowestObstacle) town.obstacles.push_back(box);

    const Vec2 foot = kShadowPerMetre * base.y, top = kShadowPerMetre * box.max.y;
    const Vec2 a{box.min.x, box.min.z}, bb{box.max.x, box.min.z}, c{box.max.x, box.max.z}, d{box.min.x, box.max.z};
    // The outline swept by the footprint from its shift at the base to its shift at the top; a top
    // at 10 m moves it by (5, 2.6). These six corners are the right ones only while both parts of
    // kShadowPerMetre are positive.
    shadows.ShadowPolygon({a + foot, bb + foot, bb + top, c + top, d + top, d + foot}, kShadowHeight, 0.7f,
                          kShadowOpacity);
}

void Site::RoundMass(Vec3 base, float radius, float height) {
    const Vec3 foot = ToWorld(base);
    if (height > kLowestObstacle) {
        town.obstacles.push_back(Bounds::Around(foot + Vec3(0, height / 2, 0), {radius * 1.6f, height, radius * 1.6f}));
    }
    const Vec2 shift = kShadowPerMetre * height * 0.45f;
    shadows.ShadowBlob({foot.x + shift.x, kShadowHeight, foot.z + shift.y}, Vec2(radius * 1.25f) + shift * 0.6f, 0.24f,
                       7);
}

void Site::Walls(std::uint32_t colour, Vec3 base, Vec3 size) {
    b.Paint(colour).Block(base, size);
    Mass(base, size);
}

void Site::Patch(std::uint32_t colour, Vec2 centre, Vec2 size, int layer) {
    b.Paint(colour).Ground({centre.x, kLayerHeight * static_cast<float>(layer), centre.y}, size);
}

void Site::FlatRoof(std::uint32_t rim, Vec3 base, Vec3 size, bool machinery) {
    const Vec3 top = base + Vec3(0, size.y, 0);
    b.Paint(rim).Block(top, {size.x + 0.5f, 0.5f, size.z + 0.5f});
    // The deck lies 2 cm above the rim block, so the two do not share a plane, and leaves 0.55 m
    // of rim showing on each side.
    b.Paint(0xAEB7C8).Ground(top + Vec3(0, 0.52f, 0), {size.x - 0.6f, size.z - 0.6f});
    if (!machinery) return;
    const Vec3 unit = top + Vec3(Vary(0.1f, 0.25f) * size.x, 0.5f, Vary(-0.2f, 0.1f) * size.z);
    b.Paint(0xE8ECF3).Block(unit, {1.7f, 0.8f, 1.3f});
    b.Paint(0x69748C).Disc(unit + Vec3(0, 0.82f, 0), 0.45f, 6);
    b.Paint(0x9ADCF2).Block(top + Vec3(-0.22f * size.x, 0.5f, Vary(-0.1f, 0.2f) * size.z), {1.6f, 0.25f, 2});
}

void Site::EachWall(Vec3 base, Vec3 size, const std::function<void(int, float)>& add) {
    for (int wall = 0; wall < 4; ++wall) {
        const bool side = wall % 2 == 1;
        b.Push().Translate(base).RotateY(90.0f * static_cast<float>(wall));
        // Wall 0 faces +z, 1 +x, 2 -z and 3 -x, so the odd ones stand half of size.x away and are
        // size.z wide. The extra 3 cm keeps what `add` draws in front of the wall.
        b.Translate({0, 0, (side ? size.x : size.z) / 2 + 0.03f});
        add(wall, side ? size.z : size.x);
        b.Pop();
    }
}

void Site::Glass(Vec3 centre, Vec2 size) {
    const Vec3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0};
    b.GradientQuad(centre - x - y, centre + x - y, centre + x + y, centre - x + y, Color::Hex(0x3F78B5),
                   Color::Hex(0xA8E4FA));
}

void Site::Windows(Vec3 base, Vec3 size, float floorHeight, Vec2 window, bool skipFront) {
    // The 0.01 keeps a quotient such as 2.9999 from losing a floor.
    const int floors = std::max(1, static_cast<int>(size.y / floorHeight + 0.01f));
    EachWall(base, size, [&](int wall, float width) {
        // Windows fill about half the width: 10 m with windows of 1.2 m gives 4, centred at -3.75,
        // -1.25, 1.25 and 3.75.
        const int count = std::max(1, static_cast<int>(width / (window.x * 2)));
        for (int floor = wall == 0 && skipFront ? 1 : 0; floor < floors; ++floor) {
            const float y = (static_cast<float>(floor) + 0.55f) * floorHeight;
            for (int i = 0; i < count; ++i) {
                const float x = width * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f);
                b.Paint(0xFFFFFF).Panel({x, y, 0}, window + 0.3f);
                Glass({x, y, 0.03f}, window);
            }
        }
    });
}

void Site::Awning(std::uint32_t colour, Vec3 top, float width, float depth) {
    // Made odd so that both ends show `colour`: 4 m gives 4, then 5 stripes of 0.8 m.
    const int stripes = static_cast<int>(width / 0.9f) | 1;
    const Vec3 stripe{width / static_cast<float>(stripes), 0, 0}, out{0, -0.7f, depth}, hem{0, -0.3f, 0};
    Vec3 at = top - Vec3(width / 2, 0, 0);
    for (int i = 0; i < stripes; ++i, at += stripe) {
        b.Paint(i % 2 ? 0xFFFFFF : colour).Quad(at + out, at + out + stripe, at + stripe, at);
        b.Quad(at + out + hem, at + out + stripe + hem, at + out + stripe, at + out);
    }
}

}  // namespace torvane
