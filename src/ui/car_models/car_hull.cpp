/*
 * Builds the +x half of the lower body in the constructor as two shapes: the painted skin, and the
 * fittings that prints on the skin must not touch. The hollows are listed first, because the
 * choice of stations, cross-sections and surfaces depends on them. BuildSkin then joins the
 * cross-sections from tail to nose, and arches or separate fenders follow for both axles. The
 * public measuring methods read the design alone and accept any z, with 0 at mid-length and +
 * towards the nose. The design is held by reference and must outlive the hull.
 */
#include "ui/car_models/car_hull.h"

#include <algorithm>
#include <cmath>

#include "ui/car_models/car_surfaces.h"

namespace torvane {
namespace {

constexpr float kCrown = 0.04f;        // How far the deck's middle rises above its edges.
constexpr float kTumblehome = 0.035f;  // How far the flank leans in towards the shoulder.
constexpr float kSillHeight = 0.13f;
constexpr float kWallGap = 0.012f;  // Two stations this close make the end wall of a hollow.

Surface FenderSurface(const CarDesign& design) {
    if (design.fenderColor) return {*design.fenderColor};
    return design.Has(Trim::Cladding) ? finish::kPlastic : finish::kPaint;
}

}  // namespace

CarHull::CarHull(const CarDesign& design, CarDetail detail) : design(design), detail(detail) {
    // Each hollow is a rear z and a front z, in that order, as IsHollow and Stations expect.
    // Without detail the list stays empty and the body is solid.
    if (IsDetailed() && design.bedAt) hollows.emplace_back(Tail() + 0.11f, design.Z(*design.bedAt));
    if (IsDetailed() && design.cabin.kind != RoofKind::Hard) {
        hollows.emplace_back(design.Z(design.cabin.at[3]), design.Z(design.cabin.at[0]) - 0.16f);
    }
    BuildSkin();
    for (int axle : {0, 1}) {
        if (HasArches()) BuildArch(axle);
        // A flush car without detail gets neither arches nor fenders.
        if (design.fenders != FenderKind::Flush) BuildFender(axle);
    }
}

float CarHull::Track(int axle) const {
    const float half = design.wheels.width / 2;
    // Puts the wheel's outer face 0.03 inside the car's full width. On a flush car, below, that
    // face stands 0.035 outside the body at the axle.
    if (design.fenders != FenderKind::Flush) return design.width / 2 - half - 0.03f;
    return HalfWidth(Axle(axle)) - half + 0.035f;
}

ProfilePoint CarHull::ProfileAt(float z) const {
    // Turns z into a position along the profile, 0 at the nose and 1 at the tail: on a car of
    // length 4, z = 1 gives 0.25. Beyond either end the end value holds.
    const float at = std::clamp(0.5f - z / design.length, 0.0f, 1.0f);
    // The search starts at the second point and falls back on the last, so there is a point before
    // the result. The profile needs at least two points in rising order, and the first two must
    // differ in position or share would divide by zero.
    const auto next = std::find_if(design.profile.begin() + 1, design.profile.end() - 1,
                                   [&](const ProfilePoint& point) { return point.at >= at; });
    const ProfilePoint& before = *(next - 1);
    const float share = (at - before.at) / (next->at - before.at);
    return {at, glm::mix(before.top, next->top, share), glm::mix(before.width, next->width, share)};
}

float CarHull::Top(float z) const {
    return ProfileAt(z).top;
}

float CarHull::HalfWidth(float z) const {
    return ProfileAt(z).width * design.width / 2;
}

float CarHull::Bottom(float z) const {
    // The overhangs sweep up a little.
    const float overhang = std::abs(z) - (Nose() - 0.45f);
    return design.clearance + std::max(0.0f, overhang) * 0.12f;
}

Vec3 CarHull::DeckEdge(float z) const {
    float y = Top(z) - kCrown;
    if (design.fenders == FenderKind::Flush) {
        // Where the deck is lower than the wheels, the wings swell over them.
        const float peak = design.wheels.radius + ArchRadius() + design.bevel * 0.6f + 0.05f;
        // The swell falls off with the square of the distance, by 0.09 at 0.5 from the axle, and
        // counts where it is above the deck.
        for (int axle : {0, 1}) y = std::max(y, peak - 0.36f * (z - Axle(axle)) * (z - Axle(axle)));
    }
    return {HalfWidth(z) - kTumblehome - design.bevel, y, z};
}

float CarHull::Floor(float z) const {
    const float aboveWheels = design.fenders == FenderKind::Flush ? design.wheels.radius * 2 + 0.02f : 0.0f;
    // The floor lies 0.42 down, or higher to clear the wheels, but at least 0.12 under the deck.
    // With wheels of radius 0.32, a deck at 0.95 gives 0.66 and one at 0.75 gives 0.63.
    return std::min(std::max(Top(z) - 0.42f, aboveWheels), Top(z) - 0.12f);
}

Outline CarHull::Arch(int axle) const {
    // Points hold z and y, from the front foot over the wheel to the rear heel, so z falls from
    // point to point. LowerEdge relies on that order.
    Outline arch;
    const float foot = Axle(axle) + ArchRadius() * 1.02f;
    arch.emplace_back(foot, Bottom(foot));
    for (float degrees : {18.0f, 46.0f, 75.0f, 105.0f, 134.0f, 162.0f}) {
        const float angle = glm::radians(degrees);
        arch.push_back(Vec2(Axle(axle), design.wheels.radius) + Vec2(std::cos(angle), std::sin(angle)) * ArchRadius());
    }
    const float heel = Axle(axle) - ArchRadius() * 1.02f;
    arch.emplace_back(heel, Bottom(heel));
    return arch;
}

float CarHull::LowerEdge(float z) const {
    if (!HasArches()) return Bottom(z);
    // The arch on the same side of the midpoint between the axles. Where z is outside it, the
    // plain underside is returned.
    const Outline arch = Arch(z > (Axle(0) + Axle(1)) / 2 ? 0 : 1);
    for (size_t i = 1; i < arch.size(); ++i) {
        if (z > arch[i - 1].x || z < arch[i].x) continue;
        const float share = (z - arch[i - 1].x) / (arch[i].x - arch[i - 1].x);
        return std::max(Bottom(z), glm::mix(arch[i - 1].y, arch[i].y, share));
    }
    return Bottom(z);
}

bool CarHull::IsHollow(float z) const {
    // Both ends count as hollow, while the stations kWallGap beyond them are solid. That pair
    // forms the end wall.
    return std::ranges::any_of(hollows, [&](Vec2 hollow) { return z >= hollow.x && z <= hollow.y; });
}

std::vector<float> CarHull::Stations() const {
    std::vector<float> stations;
    for (const Vec2 hollow : hollows) {
        stations.insert(stations.end(), {hollow.x - kWallGap, hollow.x, hollow.y, hollow.y + kWallGap});
    }
    for (int axle : {0, 1}) {
        if (!HasArches()) break;
        // With a station at every arch point, the skin's cut edge has the same corners as the
        // bands from BuildArch.
        for (const Vec2 point : Arch(axle)) stations.push_back(point.x);
    }
    for (const ProfilePoint& point : design.profile) stations.push_back(design.Z(point.at));
    std::ranges::sort(stations);
    return stations;
}

// From the sill up the flank and over the deck to the centre line.
Ring CarHull::Section(float z) const {
    const float width = HalfWidth(z);
    const Vec3 edge = DeckEdge(z);
    const float shoulder = edge.y - design.bevel * 0.6f;
    // Four points here and eight below, hollow or not. BuildSkin pairs points by index, so all
    // sections of one hull must have the same count.
    if (!IsDetailed())
        return {{width, Bottom(z), z}, {width, shoulder, z}, {edge.x, std::max(edge.y, Top(z)), z}, {0, Top(z), z}};

    const float sill = std::min(Bottom(z) + kSillHeight, shoulder);
    const float crease = std::max(sill, shoulder - 0.16f);
    const auto flank = [&](float y) {
        // Inside an arch, points below its edge are lifted onto it. The strips there shrink to
        // nothing and open the wheel cut-out without changing the point count.
        y = std::max(y, std::min(LowerEdge(z), shoulder));
        // The foot tucks in by up to 0.05 below the sill, and the flank leans in by up to
        // kTumblehome between crease and shoulder, which is where DeckEdge picks up.
        const float tuck = std::max(0.0f, sill - y) / kSillHeight * 0.05f;
        const float lean = std::max(0.0f, y - crease) / 0.16f * kTumblehome;
        return Vec3(width - tuck - lean, y, z);
    };
    Ring section{flank(Bottom(z)), flank(sill), flank(crease), flank(shoulder), edge};
    if (IsHollow(z)) {
        // A painted rim 0.05 wide, the wall down to the floor, then the floor to the centre line.
        section.insert(section.end(), {{edge.x - 0.05f, edge.y, z}, {edge.x - 0.06f, Floor(z), z}, {0, Floor(z), z}});
    } else {
        section.insert(section.end(),
                       {{edge.x * 0.72f, edge.y + kCrown * 0.6f, z}, {edge.x * 0.42f, Top(z), z}, {0, Top(z), z}});
    }
    return section;
}

void CarHull::BuildSkin() {
    const std::vector<float> stations = Stations();

    // Without detail the lowest strip is the whole flank, so it must have the body paint.
    const Surface sill = !IsDetailed()                ? finish::kPaint
                         : design.Has(Trim::Cladding) ? finish::kPlastic
                                                      : finish::kShadedPaint;
    for (size_t i = 1; i < stations.size(); ++i) {
        const Ring rear = Section(stations[i - 1]);
        const Ring front = Section(stations[i]);
        const bool hollow = IsHollow(stations[i - 1]) || IsHollow(stations[i]);
        for (size_t k = 1; k < rear.size(); ++k) {
            const Ring quad{rear[k - 1], rear[k], front[k], front[k - 1]};
            // Of the seven strips the last two are the wall and floor of a hollow. As fittings
            // they stay clear of stripes and other prints on the skin.
            if (hollow && k + 2 >= rear.size()) {
                fittings.AddFacet(quad, finish::kLiner);
            } else {
                skin.AddFacet(quad, k == 1 ? sill : finish::kPaint);
            }
        }
    }
    for (float z : {Nose(), Tail()}) {
        Ring cap = Section(z);
        cap.insert(cap.begin(), {0, Bottom(z), z});
        // The tail's cap faces the other way, so its points after the first are reversed to turn
        // the facet round.
        if (z < 0) std::reverse(cap.begin() + 1, cap.end());
        skin.AddFacet(cap, finish::kPaint);
    }
}

void CarHull::BuildArch(int axle) {
    const float flare = design.Has(Trim::Cladding) ? 0.085f : 0.045f;
    const Vec2 hub(Axle(axle), design.wheels.radius);
    // The well's inner wall, 0.03 inside the wheel's inner face.
    const float wellX = Track(axle) - design.wheels.width / 2 - 0.03f;
    Ring well, wellFoot, lip, rim, root;
    for (const Vec2 point : Arch(axle)) {
        const bool atSill = point.y < Bottom(point.x) + 0.01f;
        // At its two ends the arch meets the underside, where Section tucks the flank in by the
        // same 0.05.
        const float x = HalfWidth(point.x) - (atSill ? 0.05f : 0.0f);
        Vec2 outer = hub + (point - hub) * (1 + flare / ArchRadius());
        outer.y = std::clamp(outer.y, point.y, DeckEdge(outer.x).y - 0.03f);
        wellFoot.emplace_back(wellX, design.clearance, point.x);
        // Kept below the floor, so the well can't poke up into a bed or cockpit.
        well.emplace_back(wellX, std::min(point.y, Floor(point.x) - 0.01f), point.x);
        lip.emplace_back(x + 0.03f, point.y, point.x);
        rim.emplace_back(x + 0.025f, outer.y, outer.x);
        root.emplace_back(x - 0.06f, outer.y + 0.01f, outer.x);
    }
    // The bands run from the inner wall over the roof to the lip, out across the flare and back
    // into the flank. The five rings gain one point per arch point, so they match.
    fittings.AddBand(wellFoot, well, finish::kShadow);
    fittings.AddBand(well, lip, finish::kShadow);
    fittings.AddBand(lip, rim, FenderSurface(design));
    fittings.AddBand(rim, root, FenderSurface(design));
}

void CarHull::BuildFender(int axle) {
    const bool pontoon = design.fenders == FenderKind::Pontoon;
    const float radius = ArchRadius();
    const Vec2 hub(Axle(axle), design.wheels.radius);
    const float outerX = design.width / 2;
    // A cycle fender covers little more than the wheel. The others start 0.12 inside the body,
    // which hides the join.
    const float innerX =
        design.fenders == FenderKind::Cycle ? outerX - design.wheels.width - 0.08f : HalfWidth(hub.x) - 0.12f;

    // Each rib runs from the fender's lower lip, by the wheel, to its crest.
    std::vector<std::array<Vec2, 2>> ribs;
    const float depth = pontoon ? 0.17f : 0.07f;
    // Degrees round the hub, with 0 forwards and 90 up. Front fenders start at 35 and rear ones at
    // 0. A swept front fender stops at 125, because the two ribs added below carry it on.
    const int first = pontoon ? -15 : 35 - axle * 35;
    const int last = pontoon ? 195 : (design.fenders == FenderKind::Swept && axle == 0 ? 125 : 170);
    const int steps = IsDetailed() ? 7 : 3;
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        const float angle = glm::radians(glm::mix(static_cast<float>(first), static_cast<float>(last), share));
        const Vec2 out(std::cos(angle), std::sin(angle));
        // Draws the crest back behind the hub, by the square of the distance, so the front half
        // stays round.
        const float teardrop =
            pontoon ? std::max(0.0f, -out.x) * std::max(0.0f, -out.x) * (axle == 0 ? 0.42f : 0.22f) : 0;
        ribs.push_back({hub + out * radius, hub + out * (radius + depth) - Vec2(teardrop, 0)});
    }
    if (design.fenders == FenderKind::Swept && axle == 0) {
        // These carry the fender back and down to a low board. With a radius of 0.4 their lips lie
        // 0.62 and 0.92 behind the hub.
        for (const Vec2 sweep : {Vec2(1.55f, 0.17f), Vec2(2.3f, 0.0f)}) {
            const Vec2 lip(hub.x - radius * sweep.x, design.clearance + sweep.y - 0.02f);
            ribs.push_back({lip, lip + Vec2(-0.02f, depth)});
        }
    }

    std::vector<Ring> rings;
    for (const auto& [lip, crest] : ribs) {
        const auto point = [&, lip = lip, crest = crest](float x, float share) {
            const Vec2 p = glm::mix(lip, crest, share);
            return Vec3(x, p.y, p.x);
        };
        rings.push_back({point(innerX, 0), point(outerX, 0), point(outerX, 0.55f), point(outerX - 0.09f, 1),
                         point(glm::mix(innerX, outerX, 0.4f), 1), point(innerX, 0.5f)});
    }
    fittings.Add(LoftShape(rings, FenderSurface(design)));
    fittings.Add(RodShape({0, hub.y, hub.x}, {Track(axle), hub.y, hub.x}, 0.06f, finish::kShadow));
    if (pontoon) {
        fittings.Add(SlabShape(OvalOutline(hub + Vec2(0, 0.06f), {radius, radius * 0.9f}), innerX,
                               std::max(innerX + 0.02f, Track(axle) - design.wheels.width / 2), finish::kShadow));
    }
}

}  // namespace torvane
