// The steps that turn a hull into a whole car. Each returns its part in the model's own space.
#pragma once

#include "ui/car_models/car_hull.h"

namespace torvane {

struct CarCabin {
    Shape whole;
    Shape roof;        // The +x half of a hard roof, to print on.
    Shape rearWindow;  // The +x half as well.
};

CarCabin BuildCabin(const CarHull& hull);
// Lamps, grille, bumpers, plates and exhausts.
Shape BuildCarEnds(const CarHull& hull);
// Everything printed on the body: door seams, stripes, second tones and vents.
Shape BuildLivery(const CarHull& hull, const CarCabin& cabin);
// The +x half of the design's racing stripes, if it has any, printed on a part between two shares of the length.
Shape PrintStripes(const CarDesign& design, const Shape& part, float fromAt, float toAt);
// Everything bolted on: racks, bars, wings, spares and pipes.
Shape BuildAccessories(const CarHull& hull);
// A wheel about the origin, with its face to +x.
Shape BuildWheel(const WheelDesign& wheel, CarDetail detail);

// The car without its wheels.
Shape BuildCarBody(const CarHull& hull);

}  // namespace torvane
