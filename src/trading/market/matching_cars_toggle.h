// The switch that marks, on each offer's card, what the waiting client would like about it. Owned by the market window.
#pragma once

#include "platform/widgets/button.h"

namespace torvane {

class Image;

class MatchingCarsToggle : public Button {
public:
    MatchingCarsToggle();

    bool ShowMatchingCars() const { return showMatchingCars; }

    Event<bool> toggleSwitched;

private:
    void ShowState();

    Image* box;
    bool showMatchingCars = false;
};

}  // namespace torvane
