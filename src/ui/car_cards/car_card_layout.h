// The usual arrangement of a car card, and its pieces for cards that are arranged otherwise.
#pragma once

#include "platform/widgets/button.h"

namespace torvane {

class CarListPanel;
class CarSpecifications;

// The height of the usual card, for lists.
inline constexpr float kCarCardHeight = 308;

struct CarCardOptions {
    bool showsPaidValue = false;
    bool showsMarketValue = true;
    // Without it there is no button, and the card neither squeezes nor clicks.
    bool tappable = true;
};

struct CarCardLayout {
    Widget* card;
    // The same widget, or null when the card is not tappable.
    Button* button;
    // Badges go on it with At(anchor::kTopLeft, {12, 12}).
    Widget* picture;
    // The column beside the picture.
    Widget* details;
    // Its last row, with the prices and then a spacer: add the card's own button or gauge to it.
    Widget* footer;
};

// Fills the panel with the card, and connects the panel's fields and looks to it.
CarCardLayout BuildCarCard(CarListPanel& panel, const CarCardOptions& options = {});

// A row of the style, engine, transmission and year pills, and of the mileage too if asked.
Widget& BuildParameterRow(Widget& parent, CarSpecifications& fields, bool withMileage = false);
// The car's name with its mileage at the far end.
Widget& BuildNameRow(Widget& parent, CarSpecifications& fields);

}  // namespace torvane
