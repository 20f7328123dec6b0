/*
 * Builds a car's add-on pieces as one Shape, placed by measurements taken from its hull and
 * design. Outfitter collects them in parts while Build goes through the zones; large pieces are
 * made for any hull, the rest for detailed hulls. Across the car is x, up is y, and z grows from
 * tail to nose. Pieces given for one side are mirrored with AddPair, while Add places a piece
 * once, on the centre line or on one side.
 */
#include <algorithm>

#include "ui/car_models/car_parts.h"
#include "ui/car_models/car_surfaces.h"

namespace torvane {
namespace {

// Adds one car's bolt-on pieces, a zone at a time.
class Outfitter {
public:
    // Members are initialised in the order of their declaration, and roofX needs design, roofFront
    // and roofRear, so those have to stay declared before it. The hull is held by reference and
    // must outlive this object.
    explicit Outfitter(const CarHull& hull)
        : hull(hull),
          design(hull.Design()),
          metal{design.metal},
          roofFront(design.Z(design.cabin.at[1])),
          roofRear(design.Z(design.cabin.at[2])),
          roofX(hull.DeckEdge((roofFront + roofRear) / 2).x * design.cabin.taper - 0.1f),
          roofY(design.cabin.height) {}

    // Appends to parts without clearing it, so it is meant to run once per object. FitBed reads
    // bedAt without a check and relies on the one here.
    Shape Build() {
        FitSilhouette();
        if (hull.IsDetailed()) {
            FitRoof();
            if (design.bedAt) FitBed();
            FitNose();
            FitTail();
            FitFlanks();
        }
        return parts;
    }

private:
    // A mirrored run of tubing.
    void Tubes(const Ring& path, float radius, Surface surface) {
        // Four points give three rods on each side. A path that starts or ends at x = 0 meets its
        // own mirror image there, which makes one unbroken bar across the car.
        for (size_t i = 1; i < path.size(); ++i) parts.AddPair(RodShape(path[i - 1], path[i], radius, surface));
    }

    Shape Spare() const {
        // Slightly smaller than the road wheels. The profile below starts and ends at radius 0,
        // which closes both faces, and its axis runs along x like that of a fitted wheel.
        const float radius = design.wheels.radius * 0.92f;
        return LatheShape({{0, -0.1f, {}},
                           {radius, -0.1f, finish::kTyre},
                           {radius, 0.06f, finish::kTyre},
                           {radius * 0.85f, 0.1f, finish::kTyreWall},
                           {radius * 0.6f, 0.1f, design.wheels.whitewall ? finish::kWhite : finish::kTyreWall},
                           {0, 0.13f, {design.wheels.color}}},
                          12);
    }

    static Shape SpotLamp(Vec3 centre) {
        // A cone that opens along x to a flat lens at offset 0. The turn points the lens forwards,
        // and it comes before the move because it swings the shape about the origin.
        return LatheShape({{0, -0.12f, {}}, {0.095f, 0, finish::kPlastic}, {0, 0, finish::kHeadLamp}}, 8)
            .Turned(-90, {0, 1, 0})
            .Moved(centre);
    }

    void Wing(float rise, Surface surface) {
        const float z = hull.Tail() + 0.22f;
        // The height is measured from the bodywork under the wing, so the same rise suits high and
        // low tails.
        const float y = hull.Top(z) + rise;
        const float x = hull.HalfWidth(z) * 0.94f;
        parts.Add(SlabShape({{z + 0.16f, y}, {z - 0.2f, y + 0.02f}, {z - 0.22f, y + 0.08f}}, -x, x, surface));
        if (!hull.IsDetailed()) return;
        // The struts' feet lie at y - rise - 0.06, which is 0.06 below the bodywork for any rise.
        // A taller wing thus gets longer struts and no gap.
        parts.AddPair(SlabShape({{z + 0.2f, y - rise - 0.06f},
                                 {z + 0.04f, y - rise - 0.06f},
                                 {z - 0.1f, y + 0.02f},
                                 {z + 0.04f, y + 0.01f}},
                                x * 0.55f, x * 0.55f + 0.04f, finish::kPlastic));
        // The end plates take the body paint even when the blade itself is plastic.
        parts.AddPair(
            SlabShape({{z + 0.19f, y - 0.04f}, {z - 0.2f, y - 0.05f}, {z - 0.27f, y + 0.14f}, {z + 0.05f, y + 0.08f}},
                      x, x + 0.03f, finish::kPaint));
    }

    // The pieces that are large enough to tell a car by in town.
    void FitSilhouette() {
        if (design.Has(Trim::Wing)) Wing(0.16f, finish::kPaint);
        if (design.Has(Trim::TallWing)) Wing(0.32f, finish::kPlastic);
        if (design.Has(Trim::RoofBox)) {
            parts.Add(BoxShape({0, roofY + 0.14f, (roofFront + roofRear) / 2}, {0.8f, 0.2f, 1.5f}, finish::kPlastic,
                               {0.75f, 0.75f}));
        }
        if (design.Has(Trim::Tilt) && design.bedAt) {
            const float front = design.Z(*design.bedAt);
            const Vec3 edge = hull.DeckEdge(front);
            // A cross-section of the cover, from one deck edge over the top to the other. Both
            // hoops use the width and edge height found at the front of the bed, so the cover
            // stays straight even if the deck narrows towards the tail.
            const auto hoop = [&](float z) {
                const float x = edge.x + 0.03f;
                const float top = roofY + 0.14f;
                return Ring{{-x, edge.y, z},     {-x * 0.95f, top - 0.18f, z}, {-x * 0.65f, top, z},
                            {x * 0.65f, top, z}, {x * 0.95f, top - 0.18f, z},  {x, edge.y, z}};
            };
            const Shape tilt = LoftShape({hoop(front), hoop(hull.Tail() + 0.06f)}, {design.accent});
            parts.Add(tilt);
            // This leaves FitSilhouette altogether: a large piece added after this block would be
            // missing from a simple hull that has a cover.
            if (!hull.IsDetailed()) return;
            for (float share : {0.12f, 0.5f, 0.88f}) {
                // A share of 0 is the front of the bed and 1 the tail, so the bands sit near both
                // ends and in the middle. Their outline reaches above the cover so that they run
                // its full height.
                const float z = glm::mix(front, hull.Tail(), share);
                parts.AddPair(tilt.Print(PrintFrom::Side, RectOutline(z - 0.025f, 0, z + 0.025f, roofY + 1),
                                         finish::kDarkTimber));
            }
            parts.Add(
                tilt.Print(PrintFrom::Rear, RectOutline(-0.45f, edge.y + 0.25f, 0.45f, roofY - 0.08f), finish::kGlass));
        }
    }

    void FitRoof() {
        const float front = roofFront - 0.16f;
        const float rear = roofRear + 0.14f;
        const float middle = (front + rear) / 2;
        const float rail = roofY + 0.06f;
        if (design.Has(Trim::RoofRails)) {
            // The rear points are lowered by the cabin's drop to follow a sloping roof. Both feet
            // end 0.06 below the roof height at their place, so that they do not float.
            Tubes({{roofX, roofY - 0.06f, front},
                   {roofX, rail, front - 0.14f},
                   {roofX, rail - design.cabin.drop, rear + 0.12f},
                   {roofX, roofY - 0.06f - design.cabin.drop, rear}},
                  0.032f, metal);
        }
        if (design.Has(Trim::RoofRack)) {
            const float y = roofY + 0.14f;
            // The path begins and ends on the centre line, so its mirror image completes the
            // frame.
            Tubes({{0, y, front}, {roofX, y, front}, {roofX, y, rear}, {0, y, rear}}, 0.032f, finish::kPlastic);
            for (float z : {front, middle, rear})
                Tubes({{roofX, y, z}, {roofX, roofY - 0.07f, z}}, 0.03f, finish::kPlastic);
            // The luggage is not mirrored. Each box is centred just under half its height above
            // the roof: 0.12 for a height of 0.26 puts its base 0.01 below roofY, which avoids a
            // gap.
            parts.Add(BoxShape({0.2f, roofY + 0.12f, middle + 0.25f}, {0.55f, 0.26f, 0.7f}, {Color::Hex(0xD9A562)},
                               {0.9f, 0.92f}));
            parts.Add(BoxShape({-0.22f, roofY + 0.09f, middle - 0.42f}, {0.5f, 0.2f, 0.42f}, {Color::Hex(0xD9483F)},
                               {0.9f, 0.9f}));
        }
        if (design.Has(Trim::Surfboard)) {
            // An oval laid flat at the given height; two of them 0.05 apart make the board.
            const auto plank = [&](float y) {
                Ring ring;
                for (const Vec2 p : OvalOutline({0, middle}, {0.3f, 1.3f}, 12)) ring.emplace_back(p.x, y, p.y);
                return ring;
            };
            const Shape board = LoftShape({plank(rail), plank(rail + 0.05f)}, {Color::Hex(0xFFC53D)});
            parts.Add(board);
            // The outline runs the whole length of the car, so the stripe reaches both ends of the
            // board whatever its length.
            parts.Add(board.Print(PrintFrom::Top, RectOutline(-0.05f, hull.Tail(), 0.05f, hull.Nose()),
                                  {Color::Hex(0xEF5350)}));
            // Each bar is 0.1 high around roofY + 0.01, so its top is at roofY + 0.06, the height
            // of the board's underside.
            for (float z : {middle - 0.5f, middle + 0.5f})
                parts.Add(BoxShape({0, roofY + 0.01f, z}, {0.9f, 0.1f, 0.06f}, finish::kPlastic));
        }
        if (design.Has(Trim::LightBar)) {
            Tubes({{0, roofY + 0.01f, roofFront - 0.1f}, {roofX, roofY, roofFront - 0.1f}}, 0.04f, finish::kPlastic);
            // Two shares, mirrored, make four lamps.
            for (float share : {0.27f, 0.8f}) parts.AddPair(SpotLamp({roofX * share, roofY + 0.1f, roofFront - 0.02f}));
        }
        // The roof's height at its edges, where the dome has fallen away; the visor hangs from
        // there.
        const float eaves = roofY - design.cabin.dome;
        if (design.Has(Trim::Visor)) {
            parts.Add(SlabShape(
                {{roofFront - 0.05f, eaves + 0.05f}, {roofFront + 0.32f, eaves - 0.06f}, {roofFront, eaves - 0.02f}},
                -roofX - 0.08f, roofX + 0.08f, finish::kShadedPaint));
        }
        if (design.Has(Trim::RoofSpoiler)) {
            // The roof is lower by the drop at its rear end. The spoiler takes the cabin's own
            // colour where there is one, so that it matches the roof and not the body.
            const float y = roofY - design.cabin.drop;
            parts.Add(
                SlabShape({{roofRear + 0.2f, y - 0.01f}, {roofRear - 0.26f, y + 0.01f}, {roofRear - 0.02f, y - 0.1f}},
                          -roofX, roofX, design.cabin.color ? Surface{*design.cabin.color} : finish::kPaint));
        }
    }

    void FitBed() {
        const float front = design.Z(*design.bedAt) - 0.08f;
        const float rear = hull.Tail() + 0.18f;
        // The width and rail height at the front of the bed serve for its whole length.
        const float x = hull.DeckEdge(front).x - 0.02f;
        const float y = hull.DeckEdge(front).y;
        if (design.Has(Trim::RollBar)) {
            // The hoop and the brace behind it share this point, so they stay joined if it is
            // moved.
            const Vec3 corner(x * 0.8f, roofY, front - 0.06f);
            Tubes({{x, y, front}, corner, {0, corner.y, corner.z}}, 0.055f, metal);
            Tubes({corner, {x, y, front - 0.85f}}, 0.05f, metal);
        }
        if (design.Has(Trim::LadderRack)) {
            const float top = roofY + 0.08f;
            for (float z : {front, rear}) Tubes({{x, y, z}, {x * 0.9f, top, z}, {0, top, z}}, 0.04f, finish::kPlastic);
            const Surface ladder{Color::Hex(0xFFC53D)};
            Tubes({{0.22f, top + 0.06f, roofFront}, {0.22f, top + 0.06f, rear - 0.2f}}, 0.04f, ladder);
            // Rungs are set every 0.42 from the rear until the front of the roof, so their number
            // follows the length of the bed. They span both rails already and must not be
            // mirrored.
            for (float z = rear; z < roofFront; z += 0.42f)
                parts.Add(RodShape({-0.22f, top + 0.06f, z}, {0.22f, top + 0.06f, z}, 0.028f, ladder, 3));
        }
        if (design.Has(Trim::Stakes)) {
            // The boards are 0.15 longer than the distance between the outer posts, which carries
            // them 0.075 past the post centres at each end.
            for (float rise : {0.15f, 0.36f})
                parts.AddPair(BoxShape({x + 0.02f, y + rise, (front + rear) / 2}, {0.04f, 0.13f, front - rear + 0.15f},
                                       finish::kTimber));
            for (float z : {front, (front + rear) / 2, rear})
                parts.AddPair(BoxShape({x + 0.02f, y + 0.22f, z}, {0.08f, 0.48f, 0.08f}, finish::kDarkTimber));
        }
        if (design.Has(Trim::Crates)) {
            // The load stands on the bed's floor and not at the height of its sides. The crate is
            // 0.62 high, so its centre is 0.31 above that floor.
            const float floor = hull.Floor(front);
            // Made at the origin, then turned, then moved: the other way round, the turn would
            // also swing it out of its place.
            parts.Add(BoxShape({}, {0.6f, 0.62f, 0.6f}, finish::kTimber)
                          .Turned(8, {0, 1, 0})
                          .Moved({-0.25f, floor + 0.31f, front - 0.4f}));
            parts.Add(RodShape({0.3f, floor, front - 1.0f}, {0.3f, floor + 0.58f, front - 1.0f}, 0.26f,
                               {Color::Hex(0x3F73C9)}, 8));
        }
        if (design.Has(Trim::Stacks)) {
            const Vec3 foot(x + 0.06f, y - 0.1f, front + 0.06f);
            const Vec3 bend(foot.x, roofY + 0.22f, foot.z);
            parts.AddPair(RodShape(foot, bend, 0.085f, metal, 6));
            // Starts 0.04 below the bend, inside the thicker pipe, so the joint stays closed where
            // the tip leans back.
            parts.AddPair(RodShape(bend - Vec3(0, 0.04f, 0), bend + Vec3(0, 0.14f, -0.14f), 0.075f, metal, 6));
        }
    }

    void FitNose() {
        const float nose = hull.Nose();
        const float cowl = design.Z(design.cabin.at[0]);
        // Just short of halfway from the cabin's front to the nose: with those at 1.0 and 2.0 it
        // is 1.45. The scoop and the blower are both placed around it.
        const float bonnet = glm::mix(cowl, nose, 0.45f);
        const float deck = hull.Top(bonnet);
        const float foot = hull.Bottom(nose);
        if (design.Has(Trim::BullBar)) {
            const float top = hull.Top(nose) + 0.02f;
            Tubes({{0.42f, foot, nose + 0.12f},
                   {0.42f, top - 0.08f, nose + 0.17f},
                   {0.32f, top, nose + 0.15f},
                   {0, top, nose + 0.15f}},
                  0.045f, metal);
            Tubes({{0, foot + 0.25f, nose + 0.15f}, {0.78f, foot + 0.25f, nose + 0.12f}}, 0.04f, metal);
        }
        if (design.Has(Trim::FogLamps)) parts.AddPair(SpotLamp({0.3f, foot + 0.26f, nose + 0.13f}));
        if (design.Has(Trim::Scoop)) {
            // A wedge that is tallest in front and runs out on the bonnet 0.42 behind its centre.
            // Its front foot is sunk 0.06 so that a curved bonnet leaves less of a gap.
            const Shape scoop = SlabShape({{bonnet + 0.2f, deck - 0.06f},
                                           {bonnet + 0.24f, deck + 0.09f},
                                           {bonnet - 0.42f, hull.Top(bonnet - 0.42f)}},
                                          -0.27f, 0.27f, finish::kPaint);
            parts.Add(scoop);
            // The design's stripes are printed on the scoop as well, since it covers part of the
            // bonnet.
            parts.AddPair(PrintStripes(design, scoop, 0, 1));
            // The dark mouth stops at deck + 0.07, under the top edge at deck + 0.09, and 0.04
            // short of each side, which leaves a painted rim.
            parts.Add(scoop.Print(PrintFrom::Front, RectOutline(-0.23f, 0, 0.23f, deck + 0.07f), finish::kShadow));
        }
        if (design.Has(Trim::Blower)) {
            parts.Add(BoxShape({0, deck + 0.04f, bonnet}, {0.42f, 0.16f, 0.5f}, metal, {0.8f, 0.9f}));
            const Shape trumpet =
                LatheShape(
                    {{0, -0.4f, {}}, {0.075f, -0.25f, metal}, {0.075f, 0, metal}, {0, 0, {Color::Hex(0xD9483F)}}}, 6)
                    .Turned(-90, {0, 1, 0});
            // Moved gives a new shape, so one trumpet serves for all three places.
            for (float x : {-0.14f, 0.0f, 0.14f}) parts.Add(trumpet.Moved({x, deck + 0.18f, bonnet + 0.26f}));
        }
        if (design.Has(Trim::Mascot)) {
            const float y = hull.Top(nose - 0.05f);
            parts.Add(
                SlabShape({{nose - 0.02f, y}, {nose + 0.02f, y + 0.14f}, {nose - 0.18f, y + 0.18f}, {nose - 0.08f, y}},
                          -0.02f, 0.02f, metal));
        }
        if (design.Has(Trim::Splitter)) {
            // Half of the outline, closed along the centre line and mirrored by AddPair. It ends
            // 0.04 ahead of the front wheel arch to keep clear of the wheel.
            const auto blade = [&](float y) {
                const float z = hull.Axle(0) + hull.ArchRadius() + 0.04f;
                return Ring{{0, y, nose + 0.12f},
                            {hull.HalfWidth(nose) + 0.08f, y, nose + 0.08f},
                            {hull.HalfWidth(z) + 0.05f, y, z},
                            {0, y, z}};
            };
            parts.AddPair(LoftShape({blade(foot - 0.06f), blade(foot - 0.015f)}, finish::kPlastic));
        }
        if (design.Has(Trim::Snorkel)) {
            const Vec3 base(hull.HalfWidth(cowl) - 0.03f, hull.Top(cowl) - 0.2f, cowl + 0.08f);
            const Vec3 head(roofX + 0.2f, roofY, roofFront + 0.03f);
            // Fitted on one side, so both parts are added without a mirror image.
            parts.Add(RodShape(base, head, 0.055f, finish::kPlastic, 6));
            parts.Add(BoxShape(head + Vec3(0, 0.03f, 0.04f), {0.13f, 0.12f, 0.22f}, finish::kPlastic));
        }
    }

    void FitTail() {
        const float tail = hull.Tail();
        if (design.Has(Trim::Lip)) {
            const Vec3 edge = hull.DeckEdge(tail + 0.1f);
            parts.Add(SlabShape({{tail + 0.34f, hull.Top(tail + 0.34f) - 0.02f},
                                 {tail - 0.02f, edge.y + 0.14f},
                                 {tail + 0.05f, edge.y - 0.04f}},
                                -edge.x, edge.x, finish::kShadedPaint));
        }
        if (design.Has(Trim::Fins)) {
            const Vec3 edge = hull.DeckEdge(tail + 0.2f);
            const float root = tail + 1.7f;
            parts.AddPair(SlabShape(
                {{root, hull.DeckEdge(root).y - 0.03f}, {tail - 0.1f, edge.y + 0.32f}, {tail + 0.06f, edge.y - 0.12f}},
                edge.x - 0.03f, edge.x + 0.06f, finish::kPaint));
            // The lamp ends at tail - 0.13, which is 0.03 beyond the tip of the fin, so it shows
            // from behind.
            parts.AddPair(RodShape({edge.x + 0.015f, edge.y + 0.13f, tail + 0.2f},
                                   {edge.x + 0.015f, edge.y + 0.13f, tail - 0.13f}, 0.07f, finish::kTailLamp, 6));
        }
        if (design.Has(Trim::SharkFin)) {
            const float end = tail + 0.3f;
            // Follows the centre line from the roof down to the tail, with its lower points on the
            // hull so that it closes the step behind the cabin.
            parts.Add(SlabShape({{roofRear + 0.25f, roofY - 0.03f},
                                 {end - 0.1f, roofY + 0.08f},
                                 {end, hull.Top(end) - 0.03f},
                                 {roofRear, hull.Top(roofRear)}},
                                -0.02f, 0.02f, {design.accent}));
        }
        // The turn makes the outer face look backwards. The max keeps the wheel up on a low tail:
        // with a top of 0.7 and a clearance of 0.3 its centre is at 0.8, not 0.58.
        if (design.Has(Trim::RearSpare))
            parts.Add(Spare()
                          .Turned(90, {0, 1, 0})
                          .Moved({0, std::max(hull.Top(tail) - 0.12f, design.clearance + 0.5f), tail - 0.12f}));
        if (design.Has(Trim::Trunk)) {
            const Vec3 centre(0, hull.Top(tail + 0.2f) + 0.1f, tail + 0.17f);
            parts.Add(BoxShape(centre, {0.85f, 0.4f, 0.42f}, finish::kDarkTimber));
            // The straps are 0.02 larger than the trunk in height and depth, so they stand 0.01
            // proud of it and do not share its faces.
            parts.AddPair(BoxShape(centre + Vec3(0.24f, 0, 0), {0.06f, 0.42f, 0.44f}, finish::kTimber));
        }
    }

    void FitFlanks() {
        // These two mark the stretch between the wheel arches, with a small margin at each end.
        // The front one has the larger z, so front - rear is a positive length.
        const float front = hull.Axle(0) - hull.ArchRadius() - 0.08f;
        const float rear = hull.Axle(1) + hull.ArchRadius() + 0.02f;
        const float x = design.width / 2;
        if (design.Has(Trim::Steps)) {
            const bool flush = design.fenders == FenderKind::Flush;
            const float width = flush ? 0.24f : 0.42f;
            // With flush fenders the step is 0.24 wide and reaches 0.1 beyond the car's half
            // width. Otherwise it is 0.42 wide and ends 0.01 inside it, filling the space between
            // the fenders.
            parts.AddPair(BoxShape({x - width / 2 + (flush ? 0.1f : -0.01f), design.clearance, (front + rear) / 2},
                                   {width, 0.06f, front - rear}, flush ? metal : finish::kPlastic));
        }
        if (design.Has(Trim::SidePipes)) {
            const float pipeX = hull.HalfWidth((front + rear) / 2) + 0.04f;
            const float y = design.clearance + (design.fenders == FenderKind::Flush ? 0.06f : 0.24f);
            parts.AddPair(RodShape({pipeX, y, front}, {pipeX, y, rear + 0.1f}, 0.06f, metal, 6));
            for (float back : {0.0f, 0.16f, 0.32f}) {
                // Three short pipes on each side leave the body 0.3 above the main pipe and slope
                // back into it, 0.16 apart.
                Tubes({{hull.HalfWidth(front) - 0.03f, y + 0.3f, front - back}, {pipeX, y, front - back - 0.12f}},
                      0.04f, metal);
            }
        }
        if (design.Has(Trim::SideSpare)) {
            const float z = front - 0.42f;
            // No turn is needed, as the wheel's axis already lies across the car. The height puts
            // its lower edge above the clearance line, and AddPair gives each side one.
            parts.AddPair(
                Spare().Moved({hull.HalfWidth(z) + 0.12f, design.clearance + design.wheels.radius + 0.08f, z}));
        }
    }

    const CarHull& hull;
    const CarDesign& design;
    Surface metal;
    float roofFront;
    float roofRear;
    float roofX;
    float roofY;
    Shape parts;
};

}  // namespace

// The Outfitter lives for this call alone, so its reference to the hull cannot outlast the
// caller's. A design without any of these trims gives an empty shape.
Shape BuildAccessories(const CarHull& hull) {
    return Outfitter(hull).Build();
}

}  // namespace torvane
