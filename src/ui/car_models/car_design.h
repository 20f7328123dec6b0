// A CarDesign is the compact description of one car model, as written in assets/models/cars. The
// catalogue owns them. Sizes are metres; an `at` is a share of the length, from 0 (nose) to 1 (tail).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/math.h"

namespace torvane {

class JsonArchive;

enum class RoofKind { Hard, Open, Hood };
// Flush wheels sit in arches cut out of the body; the other kinds stand beside a narrow body.
enum class FenderKind { Flush, Cycle, Swept, Pontoon };
enum class RimKind { Star, Multi, Tri, Steel, Offroad, Hubcap, Wire };
enum class LampKind { Block, Slim, Bar, Tall, Round, Quad, Swept, Blade, Twin, Oval, PopUp, Pod };
enum class GrilleKind { None, Wide, Slats, Bars, Split, Mouth, Intakes, Radiator };
enum class TailKind { Block, Bar, Tall, Round };
enum class BumperKind { None, Paint, Dark, Metal };

enum class Trim {
    // On the roof
    RoofRails,
    RoofRack,
    RoofBox,
    Surfboard,
    LightBar,
    Sunroof,
    Visor,
    RoofSpoiler,
    // In the bed
    RollBar,
    LadderRack,
    Stakes,
    Crates,
    Tilt,
    Stacks,
    // On the bonnet and the nose
    BullBar,
    FogLamps,
    Scoop,
    Blower,
    Vents,
    DarkBonnet,
    Mascot,
    Splitter,
    Snorkel,
    // On the tail
    Lip,
    Wing,
    TallWing,
    Fins,
    SharkFin,
    Louvres,
    RearSpare,
    Trunk,
    // On the flanks
    SideSpare,
    Steps,
    SidePipes,
    SideIntake,
    Cladding,
    // Livery
    Stripes,
    WideStripe,
    SideStripe,
    MetalLine,
    TwoTone,
    Wood,
    Roundel,
};

// One point of the side profile: the body's height there and its share of the full width.
struct ProfilePoint {
    float at = 0;
    float top = 0;
    float width = 1;
};

struct CabinDesign {
    RoofKind kind = RoofKind::Hard;
    std::array<float, 4> at{};  // Foot and top of the windscreen, then top and foot of the rear window.
    float height = 0;
    float taper = 0.82f;   // The roof's width against the cabin's base.
    float dome = 0.07f;    // How far the roof curves up above the windows.
    float drop = 0.02f;    // How much lower the roof ends than it starts.
    float quarter = 0.1f;  // The share of each side, at the rear, that has no glass.
    std::vector<float> pillars;
    std::optional<Color> color;  // The roof's (or, in an open car, the seats'), when it is not the paint.

    void Fields(JsonArchive& json);
};

struct WheelDesign {
    std::array<float, 2> at{};
    float radius = 0;
    float width = 0.26f;
    RimKind rim = RimKind::Star;
    Color color = Color::Hex(0xDDE3EC);
    bool whitewall = false;

    void Fields(JsonArchive& json);
};

struct CarDesign {
    std::string name;
    Color paint;
    Color accent = Color::Hex(0xF6F7FA);  // Stripes and second tones.
    Color metal = Color::Hex(0xDDE3EC);   // Brightwork: chrome, brass or gold.
    float length = 0;
    float width = 0;
    float clearance = 0;
    float bevel = 0.08f;  // The shoulder's chamfer: small for a box, large for a pebble.
    std::vector<ProfilePoint> profile;
    CabinDesign cabin;
    WheelDesign wheels;
    std::optional<float> bedAt;  // Where an open load bed starts.
    FenderKind fenders = FenderKind::Flush;
    std::optional<Color> fenderColor;
    LampKind lamps = LampKind::Block;
    GrilleKind grille = GrilleKind::Wide;
    TailKind tail = TailKind::Block;
    BumperKind bumpers = BumperKind::Paint;
    std::vector<Trim> trim;

    void Fields(JsonArchive& json);
    void Validate(const JsonArchive& json) const;

    bool Has(Trim piece) const { return std::ranges::find(trim, piece) != trim.end(); }
    // The model's z at a share of its length; the nose points to +z.
    float Z(float at) const { return length * (0.5f - at); }
};

// Reads every design that the game ships with. Throws JsonError, which names the file and the entry.
std::vector<CarDesign> LoadCarDesigns();

}  // namespace torvane
