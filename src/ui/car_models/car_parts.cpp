/*
 * Gathers the body's parts into one shape; the cabin comes first because the livery is built from
 * it too.
 */
#include "ui/car_models/car_parts.h"

namespace torvane {

Shape BuildCarBody(const CarHull& hull) {
    const CarCabin cabin = BuildCabin(hull);
    Shape body = cabin.whole;
    body.AddPair(hull.Skin());
    body.AddPair(hull.Fittings());
    body.Add(BuildCarEnds(hull));
    body.Add(BuildLivery(hull, cabin));
    body.Add(BuildAccessories(hull));
    return body;
}

}  // namespace torvane
