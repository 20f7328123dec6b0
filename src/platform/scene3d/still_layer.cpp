#include "platform/scene3d/still_layer.h"

#include <algorithm>
#include <array>
#include <functional>

#include <GLES3/gl3.h>

namespace torvane {
namespace {

// How long an item must stay the same before it joins the layer: a car that waits at a light for less is not worth
// the layer's drawing twice, once when it joins and once when it leaves.
constexpr int kStillFrames = 30;
// Nor is a camera that stops only for moments, as one dragged against the edge of the town does: the layer would be
// drawn whole at each stop, which costs more than drawing everything once. It waits until the camera has stayed put.
constexpr int kStillViewFrames = 10;
// The layer is used only while at least this share of the triangles stands still; below it, as with a car that turns
// on a stand, drawing it and copying it would cost more than it spares.
constexpr double kLeastStillShare = 0.5;
// Changes to the layer are gathered in squares of this many pixels, which are joined into as few rectangles as their
// shape allows: each is drawn on its own.
constexpr int kTile = 32;
// Changes to the picture are gathered in smaller ones: each small thing that moves costs only the pixels around it,
// and all of them are copied and drawn on in one go.
constexpr int kPictureTile = 8;
// Beyond this share of the picture, the layer is drawn again as a whole, in one go.
constexpr float kMostRedrawn = 0.6f;

template <typename T>
void Mix(std::size_t& hash, const T& value) {
    hash = hash * 0x100000001B3ull ^ std::hash<T>()(value);
}

void MixFloats(std::size_t& hash, const float* values, int count) {
    for (int i = 0; i < count; ++i) Mix(hash, values[i]);
}

std::size_t HashOf(const RenderList::Item& item) {
    std::size_t hash = 0xCBF29CE484222325ull;
    Mix(hash, item.mesh.get());
    Mix(hash, item.part);
    MixFloats(hash, &item.worldMatrix[0][0], 16);
    const Material& m = item.material;
    MixFloats(hash, &m.tint.r, 4);
    MixFloats(hash, &m.emission.r, 4);
    Mix(hash, m.gloss);
    return hash;
}

// The pixels that points of a mesh fall on, with a pixel more on every side; nothing when one lies behind the eye.
class Projection {
public:
    Projection(const Mat4& viewProjection, const Mat4& worldMatrix, StillLayer::Area viewport)
        : toClip(viewProjection * worldMatrix), origin(viewport.x, viewport.y), size(viewport.z, viewport.w) {}

    template <typename Points>
    std::optional<StillLayer::Area> AreaOf(const Points& points) const {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vec3 point : points) {
            const Vec4 clip = toClip * Vec4(point, 1);
            if (!(clip.w > 1e-6f)) return std::nullopt;
            const Vec2 device = Vec2(clip) / clip.w;
            low = glm::min(low, device);
            high = glm::max(high, device);
        }
        const Vec2 from = glm::floor(origin + (low + 1.0f) / 2.0f * size) - 1.0f;
        const Vec2 to = glm::ceil(origin + (high + 1.0f) / 2.0f * size) + 1.0f;
        if (!(glm::all(glm::greaterThan(from, Vec2(-1e6f))) && glm::all(glm::lessThan(to, Vec2(1e6f))))) {
            return std::nullopt;
        }
        return StillLayer::Area(from.x, from.y, to.x - from.x, to.y - from.y);
    }

private:
    Mat4 toClip;
    Vec2 origin, size;
};

std::array<Vec3, 8> CornersOf(const Bounds& bounds) {
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) corners[static_cast<std::size_t>(corner)] = bounds.Corner(corner);
    return corners;
}

class Tiles {
public:
    explicit Tiles(glm::ivec2 used, int tile = kTile)
        : used(used),
          tile(tile),
          columns((used.x + tile - 1) / tile),
          rows((used.y + tile - 1) / tile),
          dirty(static_cast<std::size_t>(columns * rows)) {}

    // Each tile that was not marked before goes into `newlyMarked` too, when that is given.
    void Mark(const StillLayer::Area& area, std::vector<int>* newlyMarked = nullptr) {
        ForEachTile(area, [&](std::size_t index) {
            if (dirty[index]) return;
            dirty[index] = true;
            ++count;
            if (newlyMarked) newlyMarked->push_back(static_cast<int>(index));
        });
    }

    void Unmark(const StillLayer::Area& area) {
        ForEachTile(area, [&](std::size_t index) {
            if (!dirty[index]) return;
            dirty[index] = false;
            --count;
        });
    }

    // Only the tiles under its triangles, for a large item that changed, such as the sea.
    void MarkTriangles(const Mesh& mesh, const MeshPart& part, const Projection& projection,
                       const StillLayer::Area& whole, std::vector<int>* newlyMarked = nullptr) {
        for (std::size_t first = 0; first + 2 < part.indices.size(); first += 3) {
            const std::array corners{mesh.vertices[part.indices[first]].position,
                                     mesh.vertices[part.indices[first + 1]].position,
                                     mesh.vertices[part.indices[first + 2]].position};
            Mark(projection.AreaOf(corners).value_or(whole), newlyMarked);
        }
    }

    // What MarkTriangles marks.
    std::vector<int> UnderTriangles(const Mesh& mesh, const MeshPart& part, const Projection& projection,
                                    const StillLayer::Area& whole) const {
        std::vector<int> indices;
        Tiles(used, tile).MarkTriangles(mesh, part, projection, whole, &indices);
        return indices;
    }

    void MarkTiles(std::span<const int> indices) {
        for (const int index : indices) {
            if (!dirty[index]) ++count;
            dirty[index] = true;
        }
    }

    int Tile() const { return tile; }
    float Share() const { return dirty.empty() ? 0 : static_cast<float>(count) / static_cast<float>(dirty.size()); }

    // Runs of dirty tiles along each row, each grown upwards while the rows above have the same run.
    std::vector<StillLayer::Area> Rectangles() const {
        std::vector<StillLayer::Area> done, open;  // in tiles
        for (int row = 0; row < rows; ++row) {
            std::vector<StillLayer::Area> next;
            for (int column = 0; column < columns;) {
                if (!dirty[Index(column, row)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns && dirty[Index(column, row)]) ++column;
                const auto grown = std::ranges::find_if(
                    open, [&](const StillLayer::Area& a) { return a.x == first && a.z == column - first; });
                if (grown != open.end()) {
                    next.push_back(*grown + StillLayer::Area(0, 0, 0, 1));
                    open.erase(grown);
                } else {
                    next.push_back({first, row, column - first, 1});
                }
            }
            done.insert(done.end(), open.begin(), open.end());
            open = std::move(next);
        }
        done.insert(done.end(), open.begin(), open.end());
        for (StillLayer::Area& area : done) {
            area *= tile;
            area.z = std::min(area.z, used.x - area.x);
            area.w = std::min(area.w, used.y - area.y);
        }
        return done;
    }

private:
    // Every tile that the area touches.
    template <typename Visit>
    void ForEachTile(const StillLayer::Area& area, const Visit& visit) const {
        const int left = std::max(area.x, 0) / tile, bottom = std::max(area.y, 0) / tile;
        const int right = std::min(area.x + area.z, used.x), top = std::min(area.y + area.w, used.y);
        if (right <= 0 || top <= 0) return;
        for (int row = bottom; row * tile < top; ++row) {
            for (int column = left; column * tile < right; ++column) visit(Index(column, row));
        }
    }

    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }

    glm::ivec2 used;
    int tile, columns, rows;
    std::vector<bool> dirty;
    int count = 0;
};

bool SameItem(const RenderList::Item& item, const std::weak_ptr<const Mesh>& mesh, const MeshPart* part,
              const Mat4& worldMatrix, const Material& material) {
    return !item.mesh.owner_before(mesh) && !mesh.owner_before(item.mesh) && item.part == part &&
           item.worldMatrix == worldMatrix && item.material == material;
}

bool Overlap(const StillLayer::Area& a, const StillLayer::Area& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

}  // namespace

StillLayer::StillLayer() = default;
StillLayer::~StillLayer() = default;

std::optional<StillLayer::Plan> StillLayer::PlanFor(const RenderList& list, Area viewport, glm::ivec2 used,
                                                    const Texture& picture, std::span<const TextureRegion> pictures,
                                                    std::uint64_t targetUse) {
    const View now{used, viewport, list.viewProjection, list.eye, list.lighting, list.background};
    const bool sameView = view == now;
    stillViewFrames = sameView ? stillViewFrames + 1 : 0;
    const bool still = stillViewFrames >= kStillViewFrames;
    view = now;
    if (!still) drawn = false;
    if (!texture || glm::ivec2(texture->Width(), texture->Height()) != used) {
        texture.reset();
        target.reset();
        drawn = false;
    }

    const Area everything(0, 0, used.x, used.y);
    Tiles tiles(used);
    // Drawn again where its triangles lie, or in its whole area when that is small anyway.
    const auto markChange = [&](const Mesh& mesh, const MeshPart& part, const Mat4& worldMatrix, const Area& area,
                                Tiles& marked) {
        if (area.z * area.w <= 4 * marked.Tile() * marked.Tile()) {
            marked.Mark(area);
        } else {
            marked.MarkTriangles(mesh, part, Projection(list.viewProjection, worldMatrix, viewport), area);
        }
    };

    std::vector<Seen> last = std::exchange(seen, {});
    std::vector<bool> matched(last.size());
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const RenderList::Item& item = list.items[i];
        const std::size_t hash = HashOf(item);
        // A picture may have been drawn anew under the same material: then its texels have another version. One that
        // is not known is taken for new.
        const TextureRegion shown = i < pictures.size() ? pictures[i] : TextureRegion{};
        const bool pictureKnown = !item.material.picture || shown.texture;
        const Texture* pictureTexture = item.material.picture ? shown.texture : nullptr;
        const std::uint64_t pictureVersion = pictureTexture ? pictureTexture->Version() : 0;
        const Seen* before = nullptr;
        for (auto it = std::ranges::lower_bound(last, hash, {}, &Seen::hash);
             pictureKnown && it != last.end() && it->hash == hash; ++it) {
            const auto index = static_cast<std::size_t>(it - last.begin());
            if (!matched[index] && SameItem(item, it->mesh, it->part, it->worldMatrix, it->material) &&
                it->pictureTexture == pictureTexture && it->pictureVersion == pictureVersion &&
                it->pictureUv == shown.uv) {
                matched[index] = true;
                before = &*it;
                break;
            }
        }
        // Seen as before, it covers what it covered.
        const Area area = before && sameView ? before->area
                                             : Projection(list.viewProjection, item.worldMatrix, viewport)
                                                   .AreaOf(CornersOf(item.mesh->bounds))
                                                   .value_or(everything);
        seen.push_back({hash, item.mesh, item.part, item.worldMatrix, item.material, pictureTexture, pictureVersion,
                        shown.uv, area, nullptr, before ? before->age + 1 : 0, before && before->inLayer && drawn});
    }
    // What left the layer is wiped from it.
    for (std::size_t i = 0; drawn && i < last.size(); ++i) {
        if (matched[i] || !last[i].inLayer) continue;
        // A mesh that is gone cannot be looked into: its whole area is drawn again.
        const MeshRef mesh = last[i].mesh.lock();
        if (mesh) {
            markChange(*mesh, *last[i].part, last[i].worldMatrix, last[i].area, tiles);
        } else {
            tiles.Mark(last[i].area);
        }
    }

    // Joining, and whether enough stands still for the layer to pay for its copy.
    std::size_t stillIndices = 0, allIndices = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const RenderList::Item& item = list.items[i];
        Seen& entry = seen[i];
        if (still && !entry.inLayer && entry.age >= kStillFrames && !item.blended && !item.material.picture) {
            entry.inLayer = true;
            if (drawn) markChange(*item.mesh, *item.part, item.worldMatrix, entry.area, tiles);
        }
        allIndices += item.part->indices.size();
        if (entry.inLayer) stillIndices += item.part->indices.size();
    }
    std::optional<Plan> plan;
    if (still && static_cast<double>(stillIndices) >= kLeastStillShare * static_cast<double>(allIndices)) {
        plan.emplace();
        plan->inLayer.reserve(seen.size());
        for (const Seen& entry : seen) plan->inLayer.push_back(entry.inLayer);
        if (!drawn || tiles.Share() > kMostRedrawn) {
            plan->redrawn = {everything};
        } else {
            plan->redrawn = tiles.Rectangles();
        }
        for (const Area& region : plan->redrawn) {
            std::vector<bool>& items = plan->redrawnItems.emplace_back(seen.size());
            for (std::size_t i = 0; i < seen.size(); ++i) items[i] = seen[i].inLayer && Overlap(seen[i].area, region);
        }
        // The picture changes where the layer does, and where something on top of it came, changed or went.
        Tiles changes(used, kPictureTile);
        for (const Area& region : plan->redrawn) changes.Mark(region);
        const auto samePlace = [](const Seen& one, const Seen& other) {
            return one.part == other.part && one.worldMatrix == other.worldMatrix &&
                   !one.mesh.owner_before(other.mesh) && !other.mesh.owner_before(one.mesh);
        };
        for (std::size_t i = 0; i < seen.size(); ++i) {
            Seen& entry = seen[i];
            if (entry.inLayer || entry.age != 0) continue;
            const RenderList::Item& item = list.items[i];
            if (entry.area.z * entry.area.w <= 4 * changes.Tile() * changes.Tile()) {
                changes.Mark(entry.area);
                continue;
            }
            // Its tiles are kept for the next frame, when they are where it went from. Something that only changes its
            // look, as a glowing building does, lies on the tiles it lay on.
            const auto before =
                sameView ? std::ranges::find_if(
                               last, [&](const Seen& other) { return other.pictureTiles && samePlace(entry, other); })
                         : last.end();
            entry.pictureTiles = before != last.end()
                                     ? before->pictureTiles
                                     : std::make_shared<const std::vector<int>>(changes.UnderTriangles(
                                           *item.mesh, *item.part,
                                           Projection(list.viewProjection, item.worldMatrix, viewport), entry.area));
            changes.MarkTiles(*entry.pictureTiles);
        }
        for (std::size_t i = 0; i < last.size(); ++i) {
            if (matched[i] || last[i].inLayer) continue;
            const MeshRef mesh = last[i].mesh.lock();
            if (sameView && last[i].pictureTiles) {
                changes.MarkTiles(*last[i].pictureTiles);
            } else if (mesh) {
                markChange(*mesh, *last[i].part, last[i].worldMatrix, last[i].area, changes);
            } else {
                changes.Mark(last[i].area);
            }
        }
        const bool redrawnWhole = plan->redrawn.size() == 1 && plan->redrawn.front() == everything;
        if (composedInto != picture.Id() || redrawnWhole || changes.Share() > kMostRedrawn) {
            plan->recomposed = {everything};
        } else {
            plan->recomposed = changes.Rectangles();
        }
        // A picture recomposed whole is drawn whole, depth and all, and nothing needs to be made nearest.
        if (!plan->recomposed.empty() && plan->recomposed.front() != everything) {
            Tiles guard(used, kPictureTile);
            if (targetUse != 0 && targetUse == guardedUse) {
                for (const Area& area : lastRecomposed) guard.Mark(area);
            } else {
                guard.Mark(everything);
            }
            for (const Area& area : plan->recomposed) guard.Unmark(area);
            plan->guarded = guard.Rectangles();
        }
        // With nothing recomposed, the target is not drawn into, and its depth stays as it was.
        if (!plan->recomposed.empty()) {
            lastRecomposed = plan->recomposed;
            guardedUse = 0;
        }
        plan->recomposedItems.resize(seen.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            plan->recomposedItems[i] =
                !seen[i].inLayer && std::ranges::any_of(plan->recomposed, [&](const Area& region) {
                    return Overlap(seen[i].area, region);
                });
        }
        if (!texture) {
            texture = std::make_unique<Texture>(used.x, used.y);
            target = std::make_unique<SceneTarget>(used);
        }
    }
    // Unused, the layer falls behind.
    drawn = plan.has_value();
    composedInto = drawn ? picture.Id() : 0;
    if (!drawn) {
        for (Seen& entry : seen) entry.inLayer = false;
        guardedUse = 0;
    }
    std::ranges::sort(seen, {}, &Seen::hash);
    return plan;
}

void StillLayer::Begin(Area area, Color background) {
    target->Begin(*texture, background, area);
}

void StillLayer::End() {
    target->End();
}

void StillLayer::Release() {
    texture.reset();
    target.reset();
    view.reset();
    stillViewFrames = 0;
    seen.clear();
    drawn = false;
    composedInto = 0;
    lastRecomposed.clear();
    guardedUse = 0;
}

}  // namespace torvane
