// The head of the market list: the dropdown that picks a car style, and the button that sorts by price. Owned by the
// market window.
#pragma once

#include "platform/widgets/widget.h"
#include "trading/market/offer_order.h"

namespace torvane {

class Button;
class Dropdown;
class Image;
class Label;

// The options of a filter by style, in the market and in the selling window: each style, then "All".
std::vector<std::string> StyleFilterOptions();

class CarStyleFilter : public Widget {
public:
    CarStyleFilter();

    void SetFilterTo(CarData::Style style);
    // Filters again with the option that the dropdown shows.
    void Refresh();
    // The options are the styles and then "All". The dropdown stays as it is.
    void Filter(int option);
    int CurrentOptionIndex() const { return currentOptionIndex; }

    Button& SortButton() const { return *sortButton; }
    void ShowSortState(SortState state);

    Event<const Advertisements&> ValueChanged;
    // Follows ValueChanged when the option is another than before.
    Event<> optionChanged;

private:
    Dropdown* dropdown;
    Button* sortButton;
    Label* dollarText;
    Image* arrowImage;
    int currentOptionIndex = CarData::kStyleCount;
};

}  // namespace torvane
