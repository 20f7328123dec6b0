// The look of the garage view: a title, the row for the tabs, and the list of cars and slots.
#pragma once

namespace torvane {

class Button;
class RecyclingList;
class Widget;

struct GarageLayout {
    Button* garageIsRentedInfoButton = nullptr;
    Widget* tabs = nullptr;
    RecyclingList* list = nullptr;
};

GarageLayout BuildGarageLayout(Widget& root);

}  // namespace torvane
