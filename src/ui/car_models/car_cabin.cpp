/*
 * Builds the part of a car above its deck out of flat facets. BuildCabin turns the design into
 * four corner points on the +x side, and either the closed or the open builder hangs everything
 * else on them. Most of the geometry is made as one half, from the centreline to +x, and AddPair
 * then supplies both sides. What crosses the middle or exists only once, such as the streaks on
 * the windscreen or the steering wheel, is added after that step. A hull that is not detailed
 * takes the same path with fewer points and parts.
 */
#include <algorithm>

#include "ui/car_models/car_parts.h"
#include "ui/car_models/car_surfaces.h"

namespace torvane {
namespace {

// Size of the chamfered corner posts in Level. SideWindows measures the rear edge of its glass
// from it too, but the front edge has offsets of its own that do not follow a change here.
constexpr float kPillar = 0.06f;
constexpr float kBow = 0.1f;  // How far the middle of the windscreen curves forward.
constexpr Color kLeather = Color::Hex(0xB9703C);

// Half a level of the cabin, from the middle of the windscreen round to the middle of the rear window.
Ring Level(Vec3 front, Vec3 rear, bool detailed) {
    // ClosedCabin picks its panels by their index in these rings, so adding or removing a point in
    // either one also means changing sideIndex there.
    if (!detailed) return {{0, front.y, front.z}, front, rear, {0, rear.y, rear.z}};
    return {{0, front.y, front.z + kBow},
            {front.x * 0.55f, front.y, front.z + kBow},
            {front.x - kPillar, front.y, front.z + 0.02f},
            {front.x, front.y, front.z - kPillar},
            {rear.x, rear.y, rear.z + kPillar},
            {rear.x - kPillar * 1.8f, rear.y, rear.z - 0.01f},
            {0, rear.y, rear.z - 0.01f}};
}

// The outline of one flank. In each corner x is half the cabin's width, y the height and z the
// position along the car.
struct CabinCorners {
    Vec3 frontFoot, frontTop, rearTop, rearFoot;
};

CabinCorners CornersOf(const CarHull& hull) {
    const CarDesign& design = hull.Design();
    const CabinDesign& cabin = design.cabin;
    const auto foot = [&](float at) {
        const float z = design.Z(at);
        // The foot lies 0.01 outside the deck's edge and 0.04 below its top, so the cabin sinks
        // into the body instead of just touching it.
        return Vec3(hull.DeckEdge(z).x + 0.01f, hull.Top(z) - 0.04f, z);
    };
    const Vec3 front = foot(cabin.at[0]);
    const Vec3 rear = foot(cabin.at[3]);
    // The design's height includes the dome, which Roof adds back. With height 1.4, dome 0.07 and
    // drop 0.02 the windows end at 1.33 in front and 1.31 behind, and the roof peaks at 1.40 and
    // 1.38.
    const float eaves = cabin.height - cabin.dome;
    return {front,
            {front.x * cabin.taper, eaves, design.Z(cabin.at[1])},
            {rear.x * cabin.taper, eaves - cabin.drop, design.Z(cabin.at[2])},
            rear};
}

Shape Roof(const CarHull& hull, const CabinCorners& corners, Surface surface) {
    const CabinDesign& cabin = hull.Design().cabin;
    const auto level = [&](float rise, float inset) {
        // Both ends move inwards by this much, so the cap of 0.36 keeps at least 28% of the roof's
        // length between them. With dome 0.07 the top ring wants 0.126 * 1.7 = 0.214, but a roof
        // 0.5 long allows only 0.18.
        const float lengthways = std::min(inset * 1.7f, (corners.frontTop.z - corners.rearTop.z) * 0.36f);
        return Level(corners.frontTop + Vec3(-inset, rise, -lengthways),
                     corners.rearTop + Vec3(-inset, rise, lengthways), hull.IsDetailed());
    };
    std::vector<Ring> levels{level(0, 0)};
    if (hull.IsDetailed()) levels.push_back(level(cabin.dome * 0.68f, cabin.dome * 0.65f));
    levels.push_back(level(cabin.dome, cabin.dome * 1.8f));
    Shape roof;
    for (size_t i = 1; i < levels.size(); ++i) roof.AddBand(levels[i - 1], levels[i], surface);
    roof.AddFacet(levels.back(), surface);
    return roof;
}

// A slanted streak of sky, which is what makes a dark facet read as glass.
Shape Glint(const Shape& glass, PrintFrom from, float u, float width, const CabinCorners& corners) {
    // The outline starts below the glass on purpose, so that the streak reaches its lower edge;
    // Print is relied on to keep it within the pane.
    const float low = corners.frontFoot.y - 0.2f;
    const float high = corners.frontTop.y;
    // Negative, so the top of the streak shifts towards lower u, which on a side window is towards
    // the tail.
    const float slant = (high - low) * -0.6f;
    return glass.Print(from, {{u, low}, {u + width, low}, {u + width + slant, high}, {u + slant, high}},
                       finish::kGlint);
}

Shape SideWindows(const CarHull& hull, const Shape& side, const CabinCorners& corners, Surface frame) {
    const CarDesign& design = hull.Design();
    const CabinDesign& cabin = design.cabin;
    // Solid panel behind the glass, wider at the foot than at the top. With feet 2 m apart and a
    // quarter of 0.1 this is 0.2, which moves the glass edge forward by 0.12 at the top and 0.26
    // at the foot, on top of kPillar.
    const float solid = (corners.frontFoot.z - corners.rearFoot.z) * cabin.quarter;
    const Shape glass = side.Print(PrintFrom::Side,
                                   {{corners.frontFoot.z - 0.08f, corners.frontFoot.y + 0.04f},
                                    {corners.frontTop.z - 0.06f, corners.frontTop.y - 0.01f},
                                    {corners.rearTop.z + kPillar + solid * 0.6f, corners.rearTop.y - 0.01f},
                                    {corners.rearFoot.z + kPillar + solid * 1.3f, corners.rearFoot.y + 0.05f}},
                                   finish::kGlass);
    Shape windows = glass;
    // Pillars are shares of the whole car's length, not of the cabin's. Each is printed on the
    // glass rather than on the side, so its outline can run from 0 to 3 m without regard to the
    // window's height. The simple model keeps just the first.
    for (float at : cabin.pillars) {
        const float z = design.Z(at);
        windows.Add(
            glass.Print(PrintFrom::Side, {{z - 0.03f, 0}, {z + 0.07f, 0}, {z + 0.01f, 3}, {z - 0.07f, 3}}, frame, 2));
        if (!hull.IsDetailed()) break;
    }
    if (hull.IsDetailed()) windows.Add(Glint(glass, PrintFrom::Side, corners.frontTop.z + 0.05f, 0.2f, corners));
    return windows;
}

CarCabin ClosedCabin(const CarHull& hull, const CabinCorners& corners) {
    const CabinDesign& design = hull.Design().cabin;
    const Surface frame = design.color ? Surface{*design.color} : finish::kPaint;
    const Ring foot = Level(corners.frontFoot, corners.rearFoot, hull.IsDetailed());
    const Ring top = Level(corners.frontTop, corners.rearTop, hull.IsDetailed());
    const size_t sideIndex = hull.IsDetailed() ? 4 : 2;

    CarCabin cabin;
    Shape half, windscreen, side;
    // In the detailed ring facets 1 and 2 are windscreen, 3 the front post, 4 the flank, 5 the
    // rear post and 6 the rear window. In the simple ring 1 is windscreen, 2 the flank and 3 the
    // rear window.
    for (size_t i = 1; i < foot.size(); ++i) {
        const Ring quad{foot[i - 1], foot[i], top[i], top[i - 1]};
        if (i <= sideIndex / 2) {
            windscreen.AddFacet(quad, finish::kGlass);
        } else if (i + 1 < foot.size()) {
            (i == sideIndex ? side : half).AddFacet(quad, frame);
        } else {
            // The lowest fifth of the rear panel stays in the frame's surface; at 0 the glass
            // starts right at the foot.
            const float sill = hull.IsDetailed() ? 0.2f : 0.0f;
            const Vec3 outer = glm::mix(foot[i - 1], top[i - 1], sill);
            const Vec3 middle = glm::mix(foot[i], top[i], sill);
            half.AddFacet({foot[i - 1], foot[i], middle, outer}, frame);
            cabin.rearWindow.AddFacet({outer, middle, top[i], top[i - 1]}, finish::kGlass);
        }
    }
    if (hull.IsDetailed()) {
        // A skirt closes the gap where the deck dips under the cabin's straight foot.
        Ring sunk = foot;
        for (Vec3& point : sunk) point.y -= 0.12f;
        half.AddBand(sunk, foot, finish::kPaint);
    }
    // The roof must be filled before the loop below copies it into the half. The returned roof and
    // rearWindow stay single halves, and whole already contains both.
    cabin.roof = Roof(hull, corners, frame);
    for (const Shape* part : {&windscreen, &side, &cabin.rearWindow, &cabin.roof}) half.Add(*part);
    half.Add(SideWindows(hull, side, corners, frame));
    cabin.whole.AddPair(half);

    if (hull.IsDetailed()) {
        // These streaks cross the centreline (the narrow one starts at -0.02 and ends at 0.06), so
        // they need panes with both halves. Printing them on one half and mirroring it would turn
        // each into a V.
        Shape panes;
        panes.AddPair(windscreen);
        panes.AddPair(cabin.rearWindow);
        for (PrintFrom from : {PrintFrom::Front, PrintFrom::Rear}) {
            cabin.whole.Add(Glint(panes, from, 0.15f, 0.3f, corners));
            cabin.whole.Add(Glint(panes, from, -0.02f, 0.08f, corners));
        }
    }
    return cabin;
}

Shape Seats(const CarHull& hull, const CabinCorners& corners) {
    const Surface leather{hull.Design().cabin.color.value_or(kLeather)};
    const float x = corners.rearFoot.x * 0.48f;
    Shape half;
    // One row every 0.85 m, with 0.7 m kept free behind the windscreen's foot. Feet 2 m apart give
    // rows at 0.12 and 0.97 from the rear; feet closer than about 0.82 give none.
    for (float z = corners.rearFoot.z + 0.12f; z < corners.frontFoot.z - 0.7f; z += 0.85f) {
        const float floor = hull.Floor(z);
        // The backrest stands on the floor and ends 0.17 above the deck, so its height depends on
        // how deep the floor is at this row.
        const float back = hull.Top(z) + 0.17f - floor;
        half.Add(BoxShape({x, floor + back / 2, z}, {x * 1.6f, back, 0.2f}, leather, {0.75f, 0.6f}));
        half.Add(BoxShape({x, floor + 0.04f, z + 0.28f}, {x * 1.6f, 0.08f, 0.42f}, leather));
    }
    Shape seats;
    seats.AddPair(half);
    const Shape wheel = LatheShape(
        {{0.11f, 0, {}}, {0.15f, 0, finish::kShadow}, {0.15f, 0.03f, finish::kShadow}, {0.11f, 0.03f, finish::kShadow}},
        8);
    // Added after the pair, so there is one wheel, in front of the +x seat.
    seats.Add(
        wheel.Turned(90, {0, 1, 0})
            .Turned(25, {1, 0, 0})
            .Moved({x, corners.frontFoot.y + 0.03f, glm::mix(corners.frontFoot.z, corners.frontTop.z, 0.45f) - 0.3f}));
    return seats;
}

CarCabin OpenCabin(const CarHull& hull, const CabinCorners& corners) {
    const CarDesign& design = hull.Design();
    const Vec3 foot = corners.frontFoot - Vec3(0.02f, 0, 0);
    const Vec3 top = corners.frontTop;
    const Vec3 footMiddle(0, foot.y, foot.z);
    const Vec3 topMiddle(0, top.y, top.z);
    Shape half;
    half.AddFacet({footMiddle, foot, top, topMiddle}, {Color::Hex(0xA5CDEB)});
    // The same corners in reverse order, so that the pane also has a face towards the seats.
    half.AddFacet({topMiddle, top, foot, footMiddle}, {Color::Hex(0xA5CDEB)});

    CarCabin cabin;
    if (hull.IsDetailed()) {
        half.Add(RodShape(foot, top, 0.035f, {design.metal}));
        half.Add(RodShape(top, topMiddle, 0.035f, {design.metal}));
        // This assignment replaces whatever whole holds, so it has to come before the half is
        // added below.
        cabin.whole = Seats(hull, corners);
    } else {
        // A flat patch of the seats' colour on the deck stands in for the interior.
        half.Add(hull.Skin().Print(PrintFrom::Top, RectOutline(0, corners.rearFoot.z, foot.x - 0.05f, foot.z),
                                   {design.cabin.color.value_or(kLeather)}, 4));
    }
    if (design.cabin.kind == RoofKind::Hood) {
        const Surface canvas{design.accent};
        const float hem = corners.rearTop.y - 0.06f;
        half.Add(Roof(hull, corners, canvas));
        // The back of the hood, from the rear foot up to 0.01 above the roof's rear edge, so that
        // the two overlap.
        half.Add(SlabShape({{corners.rearFoot.z - 0.03f, corners.rearFoot.y},
                            {corners.rearFoot.z + 0.06f, corners.rearFoot.y},
                            {corners.rearTop.z + 0.3f, hem + 0.07f},
                            {corners.rearTop.z - 0.02f, hem + 0.07f}},
                           0, corners.rearTop.x, canvas));
        half.Add(RodShape(glm::mix(corners.rearFoot, foot, 0.2f), glm::mix(corners.rearTop, top, 0.55f), 0.022f,
                          {design.metal}));
    }
    cabin.whole.AddPair(half);
    return cabin;
}

Shape Mirror(const CarHull& hull, const CabinCorners& corners) {
    const CarDesign& design = hull.Design();
    const bool bright = design.bumpers == BumperKind::Metal || design.fenders != FenderKind::Flush;
    const Surface shell = bright                       ? Surface{design.metal}
                          : design.Has(Trim::Cladding) ? finish::kPlastic
                                                       : finish::kPaint;
    const Vec3 root = corners.frontFoot + Vec3(-0.04f, 0.06f, -0.24f);
    // The arm grows with the bevel: at 0.08 the head sits 0.22 outside the root.
    const Vec3 head = root + Vec3(design.bevel + 0.14f, 0.07f, 0);
    Shape mirror = RodShape(root, head, 0.025f, finish::kPlastic, 3);
    mirror.Add(BoxShape(head, {bright ? 0.12f : 0.18f, design.bedAt ? 0.17f : 0.11f, 0.09f}, shell, {0.85f, 0.6f}));
    return mirror;
}

}  // namespace

CarCabin BuildCabin(const CarHull& hull) {
    const CabinCorners corners = CornersOf(hull);
    // Open and Hood share one builder, which fills only whole and leaves roof and rearWindow as
    // they were created.
    CarCabin cabin = hull.Design().cabin.kind == RoofKind::Hard ? ClosedCabin(hull, corners) : OpenCabin(hull, corners);
    if (hull.IsDetailed()) cabin.whole.AddPair(Mirror(hull, corners));
    return cabin;
}

}  // namespace torvane
