/*
 * Models the spray can from stacked rings and cylinders, with the part that takes the paint's
 * colour in a material slot of its own.
 */
#include "ui/car_view/settings/props.h"
#include "ui/car_view/settings/settings.h"

namespace torvane {

MeshRef BuildSprayCan() {
    constexpr int kSides = 14;
    MeshBuilder b;
    b.Paint(0xD9DFEA).Cylinder(Vec3(0), 0.064f, 0.015f, kSides);
    b.Lathe(Vec3(0), {{0.064f, 0.245f}, {0.064f, 0.256f}, {0.052f, 0.282f}, {0.028f, 0.3f}, {0.028f, 0.31f}}, kSides);
    b.Paint(props::kInk)
        .Cylinder({0, 0.185f, 0}, 0.062f, 0.012f, kSides)
        .Cylinder({0, 0.1f, 0}, 0.062f, 0.012f, kSides);
    b.Paint(props::kPaper).Cylinder({0, 0.112f, 0}, 0.062f, 0.073f, kSides).Cylinder({0, 0.31f, 0}, 0.017f, 0.04f, 8);
    b.Paint(props::kInk).Rod({0, kSprayNozzle.y, 0}, kSprayNozzle, 0.007f);
    // Comes last, so that the parts above stay out of the label's slot. It fills the gap from the
    // foot at 0.015 to the shoulder at 0.245.
    b.Slot(kSprayLabelSlot).Paint(Color::White()).Cylinder({0, 0.015f, 0}, 0.06f, 0.23f, kSides);
    return b.Build();
}

}  // namespace torvane
