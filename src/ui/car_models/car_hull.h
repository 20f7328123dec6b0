// CarHull is a car's lower body, lofted from its side profile, with the measurements that the other
// parts need to sit on it. It lives for as long as one model is being generated.
#pragma once

#include "ui/car_models/car_design.h"
#include "ui/car_models/shape.h"

namespace torvane {

class CarHull {
public:
    CarHull(const CarDesign& design, CarDetail detail);

    const CarDesign& Design() const { return design; }
    bool IsDetailed() const { return detail == CarDetail::Showroom; }

    // The painted outside of the +x half, to print on.
    const Shape& Skin() const { return skin; }
    // The rest of the +x half: wheel wells, bed, cockpit and fenders.
    const Shape& Fittings() const { return fittings; }

    float Nose() const { return design.length / 2; }
    float Tail() const { return -design.length / 2; }
    float Axle(int index) const { return design.Z(design.wheels.at.at(index)); }
    float ArchRadius() const { return design.wheels.radius + 0.06f; }
    // The x of an axle's wheel centres.
    float Track(int axle) const;

    float Top(float z) const;
    float Bottom(float z) const;
    float HalfWidth(float z) const;
    // Where the shoulder meets the upper deck.
    Vec3 DeckEdge(float z) const;
    // The height of the bed's or the cockpit's floor.
    float Floor(float z) const;

private:
    ProfilePoint ProfileAt(float z) const;
    bool HasArches() const { return IsDetailed() && design.fenders == FenderKind::Flush; }
    Outline Arch(int axle) const;
    float LowerEdge(float z) const;
    bool IsHollow(float z) const;
    std::vector<float> Stations() const;
    Ring Section(float z) const;
    void BuildSkin();
    void BuildArch(int axle);
    void BuildFender(int axle);

    const CarDesign& design;
    CarDetail detail;
    std::vector<Vec2> hollows;  // The rear and front z of the bed and of an open cockpit.
    Shape skin;
    Shape fittings;
};

}  // namespace torvane
