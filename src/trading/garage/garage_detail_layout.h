// The look that the garage's two detail windows share: the 3D car under its name and a way back. What each has to say
// about the car goes below, into the page.
#pragma once

namespace torvane {

class Button;
class CarPreview;
class Label;
class Widget;

struct GarageDetailLayout {
    Widget* page = nullptr;
    CarPreview* preview = nullptr;
    Button* back = nullptr;
    Label* carName = nullptr;
};

GarageDetailLayout BuildGarageDetailLayout(Widget& root);

struct UniqueCarLayout {
    Label* description = nullptr;
    Label* marketPrice = nullptr;
};

UniqueCarLayout BuildUniqueCarLayout(Widget& page);

}  // namespace torvane
