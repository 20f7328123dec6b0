/*
 * Dresses both ends of a car with lamps, grille, bumpers, plate and exhaust. BuildCarEnds measures
 * the finished hull into one CarEnd for the nose and one for the tail, and the helpers print flat
 * outlines onto its skin or add solid shapes placed by the same numbers. The work is done for the
 * +x half, gathered in one Shape and passed to AddPair last, so an outline that starts at x = 0 is
 * half of something that spans the car. Where prints overlap, the one that must show gets the
 * higher layer. A hull without detail leaves early with three plain panels.
 */
#include <algorithm>

#include "ui/car_models/car_parts.h"
#include "ui/car_models/car_surfaces.h"

namespace torvane {
namespace {

// The +x half of a car's nose or tail, and the free area on it above the bumper.
struct CarEnd {
    // The skin between this end and its nearer axle, which is what Print projects onto.
    Shape skin;
    PrintFrom from;
    float z;
    float outwards;  // +1 at the nose, -1 at the tail.
    // Measured at the end itself. Outlines may go past it, up to 1.13 times, to reach round a
    // corner where the body widens away from the end.
    float halfWidth;
    // The underside at the end. low lies 0.01 under the top of the bumper and high lies 0.06 under
    // the deck, so lamps and grilles fit between those two.
    float foot;
    float low;
    float high;

    Shape Print(const Outline& outline, Surface surface, int layer = 1) const {
        return skin.Print(from, outline, surface, layer);
    }
    // A rectangle whose sides are shares of the half width.
    Shape Panel(float inner, float outer, float bottom, float top, Surface surface, int layer = 1) const {
        // Bottom and top are plain heights, not shares. With a half width of 0.8, shares of 0.6
        // and 0.98 give x from 0.48 to 0.784.
        return Print(RectOutline(inner * halfWidth, bottom, outer * halfWidth, top), surface, layer);
    }
};

// A car without bumpers still gets 0.06, which keeps low 0.05 above the foot.
float BumperHeight(const CarDesign& design) {
    if (design.bumpers == BumperKind::None) return 0.06f;
    return design.bumpers == BumperKind::Metal ? 0.14f : 0.2f;
}

CarEnd EndOf(const CarHull& hull, bool nose) {
    const float z = nose ? hull.Nose() : hull.Tail();
    const float foot = hull.Bottom(z);
    // Between gets the rearward z first in both cases: the axle for the nose, the end itself for
    // the tail.
    return {nose ? hull.Skin().Between(hull.Axle(0), z) : hull.Skin().Between(z, hull.Axle(1)),
            nose ? PrintFrom::Front : PrintFrom::Rear,
            z,
            nose ? 1.0f : -1.0f,
            hull.HalfWidth(z),
            foot,
            foot + BumperHeight(hull.Design()) - 0.01f,
            hull.Top(z) - 0.06f};
}

Shape RoundLamp(Vec3 centre, float radius, float depth, Surface bezel, Surface lens, float outwards) {
    // The profile runs from the back of the lamp to its lens, whose middle bulges 0.025 past the
    // rim. A depth above 0.2 leaves the back open at three quarters of the radius, for lamps sunk
    // into the body. At 0.2 or less it closes to a point, which suits the free-standing pod, whose
    // depth is exactly 0.2.
    const Shape lamp = LatheShape({{depth > 0.2f ? radius * 0.75f : 0, -depth, {}},
                                   {radius, -0.04f, bezel},
                                   {radius * 0.8f, 0.0f, bezel},
                                   {0, 0.025f, lens}},
                                  8);
    // The lathe's axis starts along x. The turn points the lens to +z at the nose and to -z at the
    // tail.
    return lamp.Turned(-90 * outwards, {0, 1, 0}).Moved(centre);
}

// A lamp that lies on the bonnet's corner, in a dark surround.
Shape DeckLamp(const CarEnd& nose, Outline outline) {
    Vec2 centre(0);
    // The mean of the corners. The lens is the same outline pulled towards it, so a corner 0.1
    // away ends up 0.074 away and the rest stays dark. The outline is taken by value because it is
    // changed here.
    for (const Vec2 point : outline) centre += point / static_cast<float>(outline.size());
    // Seen from above, the outline's points are x and z, not x and y as in CarEnd::Print, which is
    // tied to the front or rear view.
    Shape lamp = nose.skin.Print(PrintFrom::Top, outline, finish::kShadow, 2);
    for (Vec2& point : outline) point = glm::mix(centre, point, 0.74f);
    lamp.Add(nose.skin.Print(PrintFrom::Top, outline, finish::kHeadLamp, 3));
    return lamp;
}

Shape HeadLamps(const CarHull& hull, const CarEnd& nose) {
    const CarDesign& design = hull.Design();
    const Surface metal{design.metal};
    const float w = nose.halfWidth;
    const float top = nose.high;
    const float z = nose.z;

    Shape lamps;
    const auto lens = [&](float from, float to, float height) {
        // The surround reaches a little past the lens on all sides and lies on layer 2, under the
        // lens on layer 4.
        lamps.Add(nose.Panel(from - 0.03f, to + 0.02f, top - height - 0.02f, top + 0.015f, finish::kShadow, 2));
        lamps.Add(nose.Panel(from, to, top - height, top, finish::kHeadLamp, 4));
    };
    switch (design.lamps) {
        case LampKind::Block:
            lens(0.6f, 0.98f, 0.14f);
            lamps.Add(nose.Panel(0.98f, 1.07f, top - 0.14f, top, finish::kIndicator, 4));
            break;
        case LampKind::Tall:
            lens(0.72f, 0.98f, 0.24f);
            // This one overlaps the foot of the lens, so it needs layer 5. The indicator of Block
            // starts where its lens stops and can share layer 4.
            lamps.Add(nose.Panel(0.72f, 0.98f, top - 0.25f, top - 0.19f, finish::kIndicator, 5));
            break;
        case LampKind::Bar:
            lens(0, 1.06f, 0.04f);
            lamps.Add(nose.Panel(0.74f, 1.06f, top - 0.12f, top, finish::kHeadLamp, 5));
            break;
        case LampKind::Slim:
            lamps.Add(nose.Print(
                {{w * 0.46f, top - 0.12f}, {w * 1.08f, top - 0.1f}, {w * 1.13f, top + 0.04f}, {w * 0.54f, top}},
                finish::kShadow, 2));
            lamps.Add(nose.Print({{w * 0.54f, top - 0.095f},
                                  {w * 1.05f, top - 0.075f},
                                  {w * 1.09f, top + 0.02f},
                                  {w * 0.59f, top - 0.015f}},
                                 finish::kHeadLamp, 4));
            break;
        case LampKind::Round:
            lamps.Add(RoundLamp({w - 0.14f, top - 0.09f, z + 0.05f}, 0.14f, 0.3f, metal, finish::kHeadLamp, 1));
            break;
        case LampKind::Quad:
            // The insets differ by 0.2, twice the lamp radius, so the two lamps just touch.
            for (float inset : {0.1f, 0.3f}) {
                lamps.Add(RoundLamp({w - inset, top - 0.08f, z + 0.05f}, 0.1f, 0.21f, metal, finish::kHeadLamp, 1));
            }
            break;
        case LampKind::Blade:
            // The outline starts at -0.2 so that the lens still crosses the centre line after
            // DeckLamp shrinks it. With w = 0.8 the mean x is 0.33 and the inner edge moves to
            // about -0.06. Had it started at 0, the edge would land near 0.11 and leave a dark gap
            // in the middle.
            lamps.Add(DeckLamp(nose, {{-0.2f, z - 0.02f}, {w, z - 0.02f}, {w + 0.12f, z - 0.24f}, {-0.2f, z - 0.1f}}));
            break;
        case LampKind::Twin:
            for (float back : {0.14f, 0.38f}) {
                // The deck edge is looked up again for each lamp, so the pair follows the shoulder
                // as the nose narrows.
                lamps.Add(DeckLamp(nose, OvalOutline({hull.DeckEdge(z - back).x - 0.07f, z - back}, {0.125f, 0.13f})));
            }
            break;
        case LampKind::Swept: {
            const float outer = hull.DeckEdge(z - 0.5f).x;
            lamps.Add(DeckLamp(nose, {{w * 0.56f, z - 0.02f},
                                      {w * 1.0f, z - 0.04f},
                                      {outer + 0.08f, z - 0.52f},
                                      {outer - 0.19f, z - 0.36f}}));
            break;
        }
        case LampKind::Oval:
            lamps.Add(DeckLamp(nose, OvalOutline({hull.DeckEdge(z - 0.25f).x - 0.07f, z - 0.23f}, {0.17f, 0.22f})));
            break;
        case LampKind::PopUp: {
            // The wings may swell above the middle of the deck near the axle, so the pod stands on
            // whichever is higher.
            const float deck = std::max(hull.Top(z - 0.22f), hull.DeckEdge(z - 0.22f).y + 0.02f);
            // A wedge in z and y: an upright front face, sunk 0.12 into the deck, and a lid that
            // slopes back to just under the bonnet 0.48 further on.
            const Shape pod = SlabShape(
                {{z - 0.22f, deck - 0.12f}, {z - 0.22f, deck + 0.17f}, {z - 0.7f, hull.Top(z - 0.7f) - 0.02f}},
                w * 0.5f, w * 0.92f, finish::kPaint);
            lamps.Add(pod);
            // Printed on the pod's own front face, with a painted margin on all sides, as the nose
            // skin lies elsewhere.
            lamps.Add(pod.Print(PrintFrom::Front, RectOutline(w * 0.54f, deck + 0.03f, w * 0.88f, deck + 0.145f),
                                finish::kHeadLamp));
            lamps.Add(nose.Panel(0.68f, 0.98f, top - 0.04f, top + 0.01f, finish::kIndicator, 3));
            break;
        }
        case LampKind::Pod: {
            // Stands outside the body, above the wheel's top. It sits 0.42 ahead of the axle but
            // not past the nose: with the axle at 1.3, a nose at 2.0 gives 1.72 and a nose at 1.6
            // gives 1.6.
            const Vec3 centre(w + 0.19f, design.wheels.radius * 2 + 0.2f, std::min(z, hull.Axle(0) + 0.42f));
            lamps.Add(RoundLamp(centre, 0.15f, 0.2f, metal, finish::kHeadLamp, 1));
            // The stalk ends 0.05 inside the half width, so no gap shows where it meets the body.
            lamps.Add(
                RodShape(centre - Vec3(0, 0, 0.08f), {w - 0.05f, centre.y - 0.35f, centre.z - 0.16f}, 0.03f, metal));
            break;
        }
    }
    return lamps;
}

Shape Grille(const CarHull& hull, const CarEnd& nose) {
    const CarDesign& design = hull.Design();
    const Surface metal{design.metal};
    const float w = nose.halfWidth;
    const float low = nose.low + 0.02f;
    // Bar lamps and their surround fill the top 0.06 of the nose across the middle. The frame
    // rises 0.01 above this height, so dropping by 0.08 leaves 0.01 between them.
    const float high = design.lamps == LampKind::Bar ? nose.high - 0.08f : nose.high;
    Shape grille;
    const auto framed = [&](float inner, float outer) {
        grille.Add(nose.Panel(inner, outer, low, high + 0.01f, metal));
        // An opening that starts on the centre line gets no inner frame, or a metal post would
        // appear where the halves meet. Split starts at 0.03 instead, so it has a full frame and
        // leaves paint between its two openings.
        grille.Add(
            nose.Panel(inner > 0 ? inner + 0.03f : 0, outer - 0.03f, low + 0.025f, high - 0.015f, finish::kShadow, 2));
    };
    switch (design.grille) {
        case GrilleKind::None:
            break;
        case GrilleKind::Wide:
            // At most about 0.2 tall, and less on a shallow nose, where it stops at the bumper
            // line.
            grille.Add(nose.Panel(0, 0.97f, std::max(low, high - 0.2f), high + 0.01f, finish::kShadow));
            grille.Add(nose.Panel(0, 0.5f, high - 0.09f, high - 0.065f, metal, 2));
            grille.Add(nose.Print(OvalOutline({0, high - 0.078f}, {0.06f, 0.055f}), metal, 3));
            break;
        case GrilleKind::Slats:
            framed(0, 0.54f);
            for (float share : {0.33f, 0.67f}) {
                // The slats sit at thirds of the opening: from 0.4 to 0.7 they are centred near
                // 0.5 and 0.6.
                const float y = glm::mix(low, high, share);
                grille.Add(nose.Panel(0, 0.52f, y - 0.014f, y + 0.014f, metal, 3));
            }
            break;
        case GrilleKind::Bars:
            framed(0, 0.52f);
            for (float x : {0.06f, 0.2f, 0.34f}) grille.Add(nose.Panel(x, x + 0.04f, low, high, metal, 3));
            break;
        case GrilleKind::Split:
            framed(0.03f, 0.44f);
            break;
        case GrilleKind::Mouth: {
            const Vec2 centre(0, (low + high) / 2);
            // Overshoots the space between low and high by 0.035 at top and bottom. The dark oval
            // is 0.025 smaller in both radii, and the difference is the metal rim.
            const Vec2 radii(w * 0.54f, (high - low) / 2 + 0.035f);
            grille.Add(nose.Print(OvalOutline(centre, radii, 12), metal));
            grille.Add(nose.Print(OvalOutline(centre, radii - 0.025f, 12), finish::kShadow, 2));
            break;
        }
        case GrilleKind::Intakes: {
            // Measured from the underside rather than from the bumper line, so these openings
            // reach lower than the other grilles.
            const float foot = nose.foot + 0.04f;
            grille.Add(nose.Print({{0, foot}, {w * 0.46f, foot}, {w * 0.36f, high - 0.03f}, {0, high - 0.03f}},
                                  finish::kShadow));
            grille.Add(nose.Print({{w * 0.58f, foot}, {w * 1.08f, foot}, {w * 1.12f, high}, {w * 0.48f, high - 0.03f}},
                                  finish::kShadow));
            break;
        }
        case GrilleKind::Radiator: {
            // A wide nose gets a shell 0.36 to the side, and a nose narrower than that one that
            // just covers it.
            const float x = std::min(w + 0.01f, 0.36f);
            const float peak = hull.Top(nose.z) + 0.04f;
            // Half a cross-section, from the bottom middle out, up the side and in to the peak.
            // Both rings list the same points, and the loft joins them into a block 0.15 deep that
            // stands 0.05 ahead of the nose.
            const auto shell = [&](float z) {
                return Ring{{0, nose.foot, z},
                            {x, nose.foot, z},
                            {x, peak - 0.11f, z},
                            {x * 0.5f, peak - 0.02f, z},
                            {0, peak, z}};
            };
            const Shape radiator = LoftShape({shell(nose.z - 0.1f), shell(nose.z + 0.05f)}, metal);
            grille.Add(radiator);
            grille.Add(radiator.Print(PrintFrom::Front, RectOutline(0, nose.foot + 0.05f, x - 0.045f, peak - 0.13f),
                                      finish::kShadow));
            // With x = 0.36 the limit is 0.28, so bars start at 0.035, 0.125 and 0.215. They run
            // past the dark opening above and below and so end on the metal shell.
            for (float bar = 0.035f; bar < x - 0.08f; bar += 0.09f) {
                grille.Add(
                    radiator.Print(PrintFrom::Front, RectOutline(bar, nose.foot, bar + 0.02f, peak - 0.1f), metal, 2));
            }
            break;
        }
    }
    return grille;
}

Shape TailLamps(const CarHull& hull, const CarEnd& tail) {
    const CarDesign& design = hull.Design();
    // Lowered by 0.02, the amount by which the surround rises above the lamp, so the surround
    // stops exactly at high.
    const float top = tail.high - 0.02f;
    Shape lamps;
    // The dark surround keeps red lamps apart from red paint.
    const auto lens = [&](float inner, float outer, float height) {
        lamps.Add(tail.Panel(inner - 0.025f, outer + 0.02f, top - height - 0.02f, top + 0.02f, finish::kShadow));
        lamps.Add(tail.Panel(inner, outer, top - height, top, finish::kTailLamp, 3));
    };
    switch (design.tail) {
        case TailKind::Block:
            lens(0.52f, 1.03f, 0.13f);
            lamps.Add(tail.Panel(0.52f, 0.64f, top - 0.13f, top, finish::kWhite, 4));
            break;
        case TailKind::Bar:
            lens(0, 1.03f, 0.075f);
            break;
        case TailKind::Tall:
            lens(0.8f, 0.98f, 0.28f);
            lamps.Add(tail.Panel(0.8f, 0.98f, top - 0.28f, top - 0.21f, finish::kIndicator, 4));
            lamps.Add(tail.Panel(0, 0.16f, top - 0.09f, top - 0.04f, finish::kPlastic));
            break;
        case TailKind::Round:
            for (float inset : {0.13f, 0.33f}) {
                // A narrow tail has no room for the inner lamp. A half width of 0.65 would put it
                // at 0.32, so it is dropped, while 0.75 gives 0.42 and keeps both. The test on
                // inset keeps the outer lamp whatever the width.
                if (tail.halfWidth - inset < 0.36f && inset > 0.2f) break;
                lamps.Add(RoundLamp({tail.halfWidth - inset, top - 0.06f, tail.z - 0.045f}, 0.09f, 0.06f,
                                    finish::kPlastic, finish::kTailLamp, -1));
            }
            break;
    }
    return lamps;
}

Shape Bumper(const CarHull& hull, const CarEnd& end) {
    const CarDesign& design = hull.Design();
    const Surface surface = design.bumpers == BumperKind::Metal  ? Surface{design.metal}
                            : design.bumpers == BumperKind::Dark ? finish::kPlastic
                                                                 : finish::kPaint;
    // The room between the end and the wheel arch, which limits how far the bumper wraps round the
    // side. With the end at 2.1, the axle at 1.3 and an arch radius of 0.38 it is about 0.4. The
    // lower limit of 0.14 keeps sideZ beyond cornerZ, which is 0.13 from the end, so the ring
    // can't fold back on itself.
    const float overhang = std::abs(end.z - hull.Axle(end.outwards > 0 ? 0 : 1)) - hull.ArchRadius() * 1.05f;
    const float sideZ = end.z - end.outwards * std::clamp(overhang, 0.14f, 0.5f);
    const float cornerZ = end.z - end.outwards * 0.13f;
    const bool flush = design.fenders == FenderKind::Flush;
    // One closed ring at height y, pushed out by proud. Both branches give five points at every
    // level, so the loft can join them one to one.
    const auto level = [&](float y, float proud) {
        const float z = end.z + end.outwards * (proud + 0.03f);
        if (!flush) {
            // With separate fenders the bumper is a bar sized from the whole car's width, not from
            // the body at this end.
            const float x = design.width * 0.45f;
            const float out = end.outwards;
            return Ring{{0, y, z + out * 0.06f},
                        {x - 0.15f, y, z + out * 0.06f},
                        {x + proud, y, z - out * 0.02f},
                        {x, y, end.z - out * 0.03f},
                        {0, y, end.z}};
        }
        // The half width is measured again at the corner and at the side, so the bumper follows
        // the body round.
        return Ring{{0, y, z},
                    {end.halfWidth + proud * 0.5f, y, z},
                    {hull.HalfWidth(cornerZ) + proud, y, cornerZ},
                    {hull.HalfWidth(sideZ) + proud * 0.6f, y, sideZ},
                    {0, y, sideZ}};
    };
    const float foot = end.foot - (flush ? 0.04f : -0.02f);
    Shape bumper = LoftShape(
        {level(foot, 0.015f), level(foot + 0.04f, 0.05f), level(end.low - 0.04f, 0.05f), level(end.low, 0.005f)},
        surface);
    if (design.bumpers == BumperKind::Metal) return bumper;

    // A copy made before anything is added, so the second print lands on the bare bumper and not
    // on the first inset.
    const Shape face = bumper;
    const float w = end.halfWidth;
    const Surface inset = design.bumpers == BumperKind::Dark ? Surface{Color::Hex(0xAEB6C4)} : finish::kShadow;
    bumper.Add(
        face.Print(end.from, {{0, foot}, {w * 0.62f, foot}, {w * 0.52f, foot + 0.13f}, {0, foot + 0.13f}}, inset));
    bumper.Add(face.Print(end.from, RectOutline(w * 0.72f, foot + 0.08f, w * 0.95f, foot + 0.14f),
                          end.outwards > 0 ? inset : Surface{Color::Hex(0xB3262E)}));
    return bumper;
}

// From above, a lamp is a few pixels: one bright facet that also wraps onto the deck.
Shape TownEnds(const CarEnd& nose, const CarEnd& tail) {
    // high is 0.06 under the deck, so this top edge is 0.04 above it.
    Shape half = nose.Panel(0.55f, 0.98f, nose.high - 0.14f, nose.high + 0.1f, finish::kHeadLamp, 3);
    half.Add(nose.Panel(0, 0.5f, nose.foot + 0.1f, nose.high - 0.02f, finish::kShadow, 3));
    half.Add(tail.Panel(0.45f, 0.98f, tail.high - 0.2f, tail.high - 0.02f, finish::kTailLamp, 3));
    return half;
}

}  // namespace

// Needs a hull whose skin is complete, since EndOf cuts its pieces from it at once.
Shape BuildCarEnds(const CarHull& hull) {
    const CarDesign& design = hull.Design();
    const CarEnd nose = EndOf(hull, true);
    const CarEnd tail = EndOf(hull, false);
    Shape ends;
    if (!hull.IsDetailed()) {
        ends.AddPair(TownEnds(nose, tail));
        return ends;
    }

    Shape half = HeadLamps(hull, nose);
    half.Add(Grille(hull, nose));
    half.Add(TailLamps(hull, tail));
    // Just above the bumper, but low enough that the plate's top stays 0.1 under high. With low =
    // 0.45 and high = 0.6 the plate starts at 0.4, not 0.5.
    const float plate = std::min(tail.low + 0.05f, tail.high - 0.2f);
    half.Add(tail.Print(RectOutline(0, plate, 0.2f, plate + 0.1f), finish::kWhite, 2));
    if (design.bumpers != BumperKind::None) {
        half.Add(Bumper(hull, nose));
        half.Add(Bumper(hull, tail));
    } else if (design.fenders == FenderKind::Flush) {
        // A flush-sided car without bumpers gets a dark apron here, and the exhaust comes out
        // through it at 0.08 above the foot.
        half.Add(tail.Panel(0, 1.05f, tail.foot, tail.foot + 0.17f, finish::kShadow));
    }
    const Vec3 exhaust(tail.halfWidth * 0.62f, tail.foot + (design.bumpers == BumperKind::None ? 0.08f : 0.02f),
                       tail.z);
    // The pipe starts 0.2 inside the body and ends 0.12 behind it. The dark disc closes the ring's
    // inner edge, so the end looks hollow.
    const Shape pipe = LatheShape({{0.05f, -0.2f, {}},
                                   {0.06f, 0.12f, {design.metal}},
                                   {0.04f, 0.12f, {design.metal}},
                                   {0, 0.12f, finish::kShadow}},
                                  6);
    half.Add(pipe.Turned(90, {0, 1, 0}).Moved(exhaust));
    ends.AddPair(half);
    return ends;
}

}  // namespace torvane
