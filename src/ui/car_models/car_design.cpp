/*
 * Reads car designs from JSON and checks that their numbers fit together. The Fields methods and
 * MapJson tie the members to the archive, Validate states what a design must satisfy, and
 * LoadCarDesigns gathers the asset files into one list with unique names.
 */
#include "ui/car_models/car_design.h"

#include <functional>

#include "platform/json/config.h"
#include "platform/json/json_color.h"

namespace torvane {

JSON_ENUM(RoofKind, Hard, Open, Hood)
JSON_ENUM(FenderKind, Flush, Cycle, Swept, Pontoon)
JSON_ENUM(RimKind, Star, Multi, Tri, Steel, Offroad, Hubcap, Wire)
JSON_ENUM(LampKind, Block, Slim, Bar, Tall, Round, Quad, Swept, Blade, Twin, Oval, PopUp, Pod)
JSON_ENUM(GrilleKind, None, Wide, Slats, Bars, Split, Mouth, Intakes, Radiator)
JSON_ENUM(TailKind, Block, Bar, Tall, Round)
JSON_ENUM(BumperKind, None, Paint, Dark, Metal)
JSON_ENUM(Trim, RoofRails, RoofRack, RoofBox, Surfboard, LightBar, Sunroof, Visor, RoofSpoiler, RollBar, LadderRack,
          Stakes, Crates, Tilt, Stacks, BullBar, FogLamps, Scoop, Blower, Vents, DarkBonnet, Mascot, Splitter, Snorkel,
          Lip, Wing, TallWing, Fins, SharkFin, Louvres, RearSpare, Trunk, SideSpare, Steps, SidePipes, SideIntake,
          Cladding, Stripes, WideStripe, SideStripe, MetalLine, TwoTone, Wood, Roundel)

// Written as [at, top, width], which keeps a profile on one line.
void MapJson(JsonArchive& json, ProfilePoint& point) {
    // The order is part of the file format. All three are floats, so swapping two would still
    // compile but would change the meaning of every profile.
    std::array values{point.at, point.top, point.width};
    json.Map(values);
    point = {values[0], values[1], values[2]};
}

void CabinDesign::Fields(JsonArchive& json) {
    JSON_EACH(json, kind, at, height, taper, dome, drop, quarter, pillars, color)
}

void WheelDesign::Fields(JsonArchive& json) {
    JSON_EACH(json, at, radius, width, rim, color, whitewall)
}

// A member that is not listed here keeps its default from the header, whatever the file says.
void CarDesign::Fields(JsonArchive& json) {
    JSON_EACH(json, name, paint, accent, metal, length, width, clearance, bevel, profile, cabin, wheels, bedAt, fenders,
              fenderColor, lamps, grille, tail, bumpers, trim)
}

void CarDesign::Validate(const JsonArchive& json) const {
    json.Require(!name.empty(), "the name is missing");
    json.Require(length > 0 && width > 0 && clearance > 0 && wheels.radius > 0, "a size is missing");
    // The size is tested first, so front and back are never taken from an empty list. The search
    // looks for a neighbour that does not increase: 0, 0.4, 0.4, 1 is refused.
    json.Require(profile.size() >= 2 && profile.front().at == 0 && profile.back().at == 1 &&
                     std::ranges::adjacent_find(profile, std::greater_equal{}, &ProfilePoint::at) == profile.end(),
                 "the profile must run from 0 to 1");
    // Neighbours may be equal, which gives an upright windscreen or rear window, but the two feet
    // must differ. A cabin without positions is all zeros and fails here.
    json.Require(std::ranges::is_sorted(cabin.at) && cabin.at[0] < cabin.at[3],
                 "the cabin must run from front to rear");
    // Taking the maximum needs at least one point, hence the place after the profile check. A
    // cabin exactly as high as the body is refused as well.
    json.Require(cabin.height > std::ranges::max(profile, {}, &ProfilePoint::top).top,
                 "the cabin is lower than the body");
    json.Require(wheels.at[0] < wheels.at[1], "the front axle must come first");
    json.Require(!bedAt || (*bedAt > cabin.at[3] && *bedAt < 1), "the bed must start behind the cabin");
}

std::vector<CarDesign> LoadCarDesigns() {
    std::vector<CarDesign> designs;
    // The order of the files, and of the entries in them, is the order of the result.
    for (const std::string file : {"trucks", "sedans", "suvs", "coupes", "supers", "classics"}) {
        const std::string asset = "models/cars/" + file + ".json";
        for (CarDesign& design : LoadAsset<std::vector<CarDesign>>(asset)) {
            // Compares with everything loaded so far, so it catches a repeated name within one
            // file as well as across two. A duplicate ends the whole load.
            if (std::ranges::find(designs, design.name, &CarDesign::name) != designs.end()) {
                throw JsonError("assets/" + asset + ": there is already a car called " + design.name);
            }
            designs.push_back(std::move(design));
        }
    }
    return designs;
}

}  // namespace torvane
