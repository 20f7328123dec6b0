/*
 * Lays a car's colours and trim over shapes that exist already. BuildLivery prints on the hull's
 * skin and on the cabin's roof and rear window, so both must be built first. Stripes and the dark
 * bonnet appear at either level of detail, while seams, flank trim, vents and the like need a
 * detailed hull. The prints are collected for the +x half and paired at the end, and their layers
 * settle which one covers another.
 */
#include <algorithm>

#include "ui/car_models/car_parts.h"
#include "ui/car_models/car_surfaces.h"

namespace torvane {
namespace {

constexpr float kSky = 4;  // Above any car: lets an outline run off the top.

float Waist(const CarHull& hull, float z) {
    // The shoulder's height in CarHull::Section, leaving out the swell over the wheels. The 0.04
    // has to match kCrown there.
    return hull.Top(z) - 0.04f - hull.Design().bevel * 0.6f;
}

// A band along the flank, measured down from the waist.
Shape FlankBand(const CarHull& hull, float below, float height, Surface surface, int layer) {
    // The waist is taken at the two axles and carried to the band's ends, so the band is straight
    // and tilts with the body.
    const float front = Waist(hull, hull.Axle(0)) - below;
    const float rear = Waist(hull, hull.Axle(1)) - below;
    return hull.Skin().Print(PrintFrom::Side,
                             {{hull.Tail() + 0.1f, rear - height},
                              {hull.Nose() - 0.3f, front - height},
                              {hull.Nose() - 0.3f, front},
                              {hull.Tail() + 0.1f, rear}},
                             surface, layer);
}

Shape Doors(const CarHull& hull) {
    const CarDesign& design = hull.Design();
    const CabinDesign& cabin = design.cabin;
    const float rearmost = hull.Axle(1) + hull.ArchRadius() * 0.7f;
    // The front seam lies 0.1 behind the front of the cabin or 0.1 behind the front arch,
    // whichever is further back.
    std::vector<float> seams{std::min(design.Z(cabin.at[0]) - 0.1f, hull.Axle(0) - hull.ArchRadius() - 0.1f)};
    if (!cabin.pillars.empty()) seams.push_back(design.Z(cabin.pillars[0]));
    // The last door is at most 1.05 long and stops before the cabin's rear end and before cutting
    // deep into the rear arch. The largest z, the most forward of the three, wins.
    const float last = std::max({design.Z(cabin.at[3]) + 0.06f, seams.back() - 1.05f, rearmost});
    // A remainder of 0.6 or less is too short for a door and gets no seam.
    if (seams.back() - last > 0.6f) seams.push_back(last);

    Shape doors;
    for (size_t i = 0; i < seams.size(); ++i) {
        const float z = seams[i];
        const float waist = Waist(hull, z);
        doors.Add(hull.Skin().Print(
            PrintFrom::Side, RectOutline(z - 0.008f, design.clearance + 0.13f, z + 0.008f, waist), finish::kSeam));
        // A handle sits just ahead of the seam at its door's rear edge. The first seam is the
        // front edge of a door, so it has none.
        if (i == 0) continue;
        const Surface handle = design.bumpers == BumperKind::Metal ? Surface{design.metal} : finish::kPlastic;
        doors.Add(hull.Skin().Print(PrintFrom::Side, RectOutline(z + 0.08f, waist - 0.11f, z + 0.25f, waist - 0.07f),
                                    handle, 4));
    }
    return doors;
}

Shape Woodwork(const CarHull& hull) {
    const CarDesign& design = hull.Design();
    const float front = design.Z(design.cabin.at[0]);
    const float rear = hull.Tail() + 0.12f;
    const float low = design.clearance + 0.17f;
    const float high = Waist(hull, 0);
    Shape wood = hull.Skin().Print(PrintFrom::Side, RectOutline(rear, low, front, high + 0.04f), finish::kTimber, 2);
    // Three panels with 0.07 of lighter frame before, between and after them. A length of 2.77
    // gives a pitch of 0.9 and panels 0.83 long.
    const float pitch = (front - rear - 0.07f) / 3;
    for (int panel = 0; panel < 3; ++panel) {
        const float z = rear + 0.07f + pitch * static_cast<float>(panel);
        wood.Add(hull.Skin().Print(PrintFrom::Side, RectOutline(z, low + 0.07f, z + pitch - 0.07f, high - 0.05f),
                                   finish::kDarkTimber, 3));
    }
    return wood;
}

Shape FlankLivery(const CarHull& hull) {
    const CarDesign& design = hull.Design();
    const Shape& skin = hull.Skin();
    const Surface accent{design.accent};
    // Just ahead of the rear arch, despite the way + z runs forwards from here.
    const float behindDoor = hull.Axle(1) + hull.ArchRadius() + 0.08f;
    const float low = design.clearance;
    Shape half = Doors(hull);
    if (design.Has(Trim::SideStripe)) half.Add(FlankBand(hull, 0.14f, 0.1f, accent, 2));
    // Covers 0.125 to 0.16 below the waist: over the top edge of the side stripe, hence the higher
    // layer, and down to where the two-tone area begins.
    if (design.Has(Trim::MetalLine)) half.Add(FlankBand(hull, 0.125f, 0.035f, {design.metal}, 3));
    if (design.Has(Trim::TwoTone)) half.Add(FlankBand(hull, 0.16f, 0.3f, accent, 2));
    if (design.Has(Trim::Wood)) half.Add(Woodwork(hull));
    if (design.Has(Trim::SideIntake)) {
        const float high = Waist(hull, behindDoor) - 0.05f;
        // Layer 5 puts the intake above the bands, the wood and the door handles.
        half.Add(skin.Print(PrintFrom::Side,
                            {{behindDoor + 0.1f, low + 0.16f},
                             {behindDoor + 0.4f, low + 0.2f},
                             {behindDoor + 0.75f, high - 0.1f},
                             {behindDoor - 0.04f, high}},
                            finish::kShadow, 5));
    }
    if (design.Has(Trim::Roundel)) {
        const float z = (hull.Axle(0) + hull.Axle(1)) / 2 + 0.1f;
        const float y = (low + 0.1f + Waist(hull, z)) / 2;
        half.Add(skin.Print(PrintFrom::Side, OvalOutline({z, y}, {0.2f, 0.2f}, 12), finish::kWhite, 5));
        // A one reads the same on both doors.
        half.Add(
            skin.Print(PrintFrom::Side, RectOutline(z - 0.03f, y - 0.12f, z + 0.03f, y + 0.12f), finish::kShadow, 6));
    }
    return half;
}

Shape DeckLivery(const CarHull& hull, const CarCabin& cabin) {
    const CarDesign& design = hull.Design();
    const float cowl = design.Z(design.cabin.at[0]);
    Shape half;
    if (design.Has(Trim::Sunroof)) {
        const float front = design.Z(design.cabin.at[1]) - 0.16f;
        half.Add(cabin.roof.Print(PrintFrom::Top, RectOutline(0, front - 0.55f, 0.4f, front), finish::kGlass, 2));
    }
    if (design.Has(Trim::Vents)) {
        for (int slot = 0; slot < 3; ++slot) {
            const float z = cowl + 0.28f + 0.14f * static_cast<float>(slot);
            const float x = hull.DeckEdge(z).x;
            half.Add(hull.Skin().Print(
                PrintFrom::Top, {{x * 0.36f, z + 0.05f}, {x * 0.7f, z}, {x * 0.7f, z + 0.07f}, {x * 0.36f, z + 0.12f}},
                finish::kShadow, 2));
        }
    }
    if (design.Has(Trim::Louvres)) {
        // Slats 0.1 long with gaps of 0.1, from the window's rear end forwards. kSky is used as a
        // width here, so each slat runs past the window's side.
        for (float z = design.Z(design.cabin.at[3]) + 0.15f; z < design.Z(design.cabin.at[2]); z += 0.2f) {
            half.Add(
                cabin.rearWindow.Print(PrintFrom::Top, RectOutline(0, z, kSky, z + 0.1f), finish::kShadedPaint, 3));
        }
    }
    return half;
}

}  // namespace

Shape PrintStripes(const CarDesign& design, const Shape& part, float fromAt, float toAt) {
    const bool twin = design.Has(Trim::Stripes);
    // Returns an empty shape when there are no stripes, so callers can add the result without
    // asking. If both trims are set, the twin stripes win.
    if (!twin && !design.Has(Trim::WideStripe)) return {};
    // Positions run from nose to tail but z runs the other way, so toAt gives the lower bound. As
    // halves, the wide stripe becomes 0.38 across and the twin ones stay 0.1 apart.
    const Outline stripe = RectOutline(twin ? 0.05f : 0.0f, design.Z(toAt), twin ? 0.23f : 0.19f, design.Z(fromAt));
    return part.Print(PrintFrom::Top, stripe, {design.accent});
}

Shape BuildLivery(const CarHull& hull, const CarCabin& cabin) {
    const CarDesign& design = hull.Design();
    Shape half = PrintStripes(design, hull.Skin(), 0, design.cabin.at[0]);
    half.Add(PrintStripes(design, cabin.roof, 0, 1));
    // Behind the cabin a car with a bed has no deck to carry the stripes.
    if (!design.bedAt) half.Add(PrintStripes(design, hull.Skin(), design.cabin.at[3], 1));
    if (design.Has(Trim::DarkBonnet)) {
        const float cowl = design.Z(design.cabin.at[0]);
        const float front = hull.Nose() - 0.18f;
        half.Add(hull.Skin().Print(PrintFrom::Top, {{0, cowl}, {0.55f, cowl}, {0.36f, front}, {0, front}},
                                   finish::kPlastic));
    }
    if (hull.IsDetailed()) {
        half.Add(FlankLivery(hull));
        half.Add(DeckLivery(hull, cabin));
    } else if (design.bedAt) {
        // In town the bed is only painted on.
        const float front = design.Z(*design.bedAt);
        // The side edge is 0.05 inside the deck edge, the same rim that the modelled bed leaves.
        half.Add(hull.Skin().Print(PrintFrom::Top,
                                   RectOutline(0, hull.Tail() + 0.14f, hull.DeckEdge(front).x - 0.05f, front),
                                   finish::kLiner, 3));
    }
    Shape livery;
    livery.AddPair(half);
    return livery;
}

}  // namespace torvane
