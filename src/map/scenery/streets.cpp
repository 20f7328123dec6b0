/*
 * Lays out the street grid of a plan: asphalt at height 0, raised blocks with kerb and pavement
 * between the streets, and a ring of pavement around the outside. BuildStreets goes through the
 * junctions and deals at each with the streets and the block towards higher columns and rows, so
 * nothing is built twice. Large faces go into `ground`, while blocks, markings and people go into
 * chunks and lamps are added as tall props. Curved edges are rings with matching points, which
 * FillBetween joins into strips.
 */
#include <algorithm>
#include <cmath>

#include "map/scenery/props.h"
#include "map/scenery/terrain.h"
#include "platform/traffic/street_grid.h"

namespace torvane {
namespace {

constexpr std::uint32_t kAsphalt = 0x646F88, kPavement = 0xE3E7EF, kKerb = 0xC3CAD8, kLawn = 0x9BDA6E;
constexpr std::uint32_t kMarking = 0xF3F6FB;
constexpr float kCornerRadius = 4;  // lets a car turn right without clipping the kerb
// Given in a site's local space, where the kerb is 0; in the world it is 2 cm above the asphalt.
constexpr float kMarkingY = 0.02f - kKerbHeight;

// Always 20 points, five to a corner, starting at the +z side of `max`. Rings of any size or
// radius therefore match index by index, which FillBetween relies on.
MeshBuilder::Ring RoundedRing(Vec2 min, Vec2 max, float radius, float y) {
    constexpr int kSegments = 4;
    const Vec2 centres[] = {
        max - radius, {max.x - radius, min.y + radius}, min + radius, {min.x + radius, max.y - radius}};
    MeshBuilder::Ring ring;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kSegments; ++i) {
            const float angle = glm::radians(90.0f) * (static_cast<float>(corner) + static_cast<float>(i) / kSegments);
            ring.emplace_back(centres[corner].x + radius * std::sin(angle), y,
                              centres[corner].y + radius * std::cos(angle));
        }
    }
    return ring;
}

// Both rings need the same number of points. The strip faces up when the wider ring comes first;
// the modulo closes it.
void FillBetween(MeshBuilder& b, const MeshBuilder::Ring& outer, const MeshBuilder::Ring& inner) {
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        b.Quad(outer[i], outer[next], inner[next], inner[i]);
    }
}

void BuildBlock(MeshBuilder& b, Vec2 min, Vec2 max) {
    const auto edge = RoundedRing(min, max, kCornerRadius, kKerbHeight);
    const auto lot =
        RoundedRing(min + kPavementWidth, max - kPavementWidth, kCornerRadius - kPavementWidth, kKerbHeight);
    FillBetween(b.Paint(kKerb), RoundedRing(min - 0.15f, max + 0.15f, kCornerRadius + 0.15f, 0), edge);
    FillBetween(b.Paint(kPavement), edge, lot);
    b.Paint(kLawn).Polygon(lot);
}

// Markings and lamps of the street between two junctions; each end says whether it has a crossing.
void DressStreet(TownModel& town, Vec2 from, Vec2 to, bool crossingAtFrom, bool crossingAtTo) {
    const float half = glm::distance(from, to) / 2, end = half - StreetGrid::kSetback;
    // Local +z then points from `from` to `to`, given that `to` has the higher coordinate. The
    // comparison can be exact because both ends of such a street take x from the same column.
    const float turn = from.x == to.x ? 0 : 90;
    std::vector<Vec3> lamps;
    {
        Site s(town, (from + to) / 2.0f, turn);
        s.b.Paint(kMarking);
        // One dash of 2 m for about every 4 m: an `end` of 20 gives 10 dashes, centred from -18 to
        // 18.
        const int dashes = static_cast<int>(end / 2);
        for (int i = 0; i < dashes; ++i) {
            const float z = 2 * end * ((static_cast<float>(i) + 0.5f) / static_cast<float>(dashes) - 0.5f);
            s.b.Ground({0, kMarkingY, z}, {0.28f, 2});
        }
        for (const float side : {-1.0f, 1.0f}) {
            lamps.push_back(s.ToWorld({side * (kRoadHalfWidth + 0.6f), 0, side * end * 0.4f}));
            // People stand in the half of the street away from the lamp on their side.
            if (s.Chance(0.6f)) props::Person(s, {side * (kRoadHalfWidth + 1), 0, -side * s.Vary(0, end)});
            if (!(side < 0 ? crossingAtFrom : crossingAtTo)) continue;
            // Painted anew, since a person may have left other colours on the builder. The stop
            // line covers only the lane that drives towards this end, which is at negative x for
            // the +z end.
            s.b.Paint(kMarking).Ground({-side * StreetGrid::kLaneOffset, kMarkingY, side * end}, {3.5f, 0.4f});
            for (int stripe = -3; stripe <= 3; ++stripe) {
                s.b.Ground({static_cast<float>(stripe) * 1.1f, kMarkingY, side * (end + 1.9f)}, {0.6f, 2.3f});
            }
        }
    }
    for (size_t i = 0; i < lamps.size(); ++i) {
        // The first lamp stands at negative x and is turned by +90, the second by -90, so both
        // arms reach over the road.
        town.AddTallProp({lamps[i].x, lamps[i].z}, turn + (i == 0 ? 90.0f : -90.0f), props::Lamp);
    }
}

}  // namespace

void BuildStreets(TownModel& town, MeshBuilder& ground, const TownConfig& plan) {
    const int columns = static_cast<int>(plan.columns.size()), rows = static_cast<int>(plan.rows.size());
    const auto centre = [&](JunctionId id) { return Vec2(plan.columns[id.x], plan.rows[id.y]); };
    const auto hasCrossings = [&](JunctionId id) { return std::ranges::count(plan.traffic.lights, id) > 0; };
    constexpr float kJunction = 2 * StreetGrid::kSetback, kRoad = 2 * kRoadHalfWidth + 0.2f;

    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const JunctionId id{column, row};
            const Vec2 here = centre(id);
            ground.Paint(kAsphalt).Ground({here.x, 0, here.y}, Vec2(kJunction));
            // Only the two neighbours ahead, so each street comes up once: 3 by 3 junctions make
            // 12 streets and 4 blocks.
            for (const JunctionId next : {id + JunctionId(1, 0), id + JunctionId(0, 1)}) {
                if (next.x == columns || next.y == rows) continue;
                const Vec2 middle = (here + centre(next)) / 2.0f;
                // Across the street the difference is 0, which leaves a negative size, and the
                // maximum puts the road's width there. The added 0.2 m laps 10 cm over the
                // junctions at both ends and, in kRoad, under the kerbs at both sides. Columns and
                // rows must ascend.
                ground.Ground({middle.x, 0, middle.y}, glm::max(centre(next) - here - kJunction + 0.2f, Vec2(kRoad)));
                DressStreet(town, here, centre(next), hasCrossings(id), hasCrossings(next));
            }
            if (column + 1 < columns && row + 1 < rows) {
                BuildBlock(town.ChunkAt((here + centre(id + 1)) / 2.0f), here + kRoadHalfWidth,
                           centre(id + 1) - kRoadHalfWidth);
            }
        }
    }

    // The pavement around the outside, square on its far edge to meet the land.
    const Vec2 min = centre({0, 0}) - kRoadHalfWidth, max = centre({columns - 1, rows - 1}) + kRoadHalfWidth;
    const auto edge = RoundedRing(min, max, 9, kKerbHeight);
    // Here the kerb slopes down towards the inside, so `edge` is the wider ring.
    FillBetween(ground.Paint(kKerb), edge, RoundedRing(min + 0.15f, max - 0.15f, 8.85f, 0));
    // A radius of 0.01 looks square but still gives the 20 points needed to pair with `edge`.
    FillBetween(ground.Paint(kPavement), RoundedRing(min - kPavementWidth, max + kPavementWidth, 0.01f, kKerbHeight),
                edge);
}

}  // namespace torvane
