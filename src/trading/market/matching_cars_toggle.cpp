/*
 * A button that flips its own flag on each click, redraws its box and then tells subscribers the
 * new value.
 */
#include "trading/market/matching_cars_toggle.h"

#include "platform/kit/kit.h"

namespace torvane {

MatchingCarsToggle::MatchingCarsToggle() {
    Named("matching-cars").Height(88).Padding({26, 0}).Background(theme::kWhite, 36).Shadow(theme::kShadow, 6).Row(16);
    box = &kit::Glyph(*this, "check", 48).Padding(7);
    kit::Strong(*this, "Match client").FontSize(36);
    ShowState();
    OnClick(*this, [this] {
        showMatchingCars = !showMatchingCars;
        ShowState();
        toggleSwitched.Raise(showMatchingCars);
    });
}

void MatchingCarsToggle::ShowState() {
    box->Background(showMatchingCars ? theme::kGo : theme::kMist, 14);
    // A clear tint hides the check mark while its box stays in place.
    box->Tint(showMatchingCars ? theme::kWhite : Color::Clear());
}

}  // namespace torvane
