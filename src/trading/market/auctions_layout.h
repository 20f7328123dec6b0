// The widgets of AuctionsWindow.
#pragma once

namespace torvane {

class AuctionsCarPanel;
class AuctionsClientRequirements;
class Button;
class CarStyleFilter;
class Label;
class MatchingCarsToggle;
class RecyclingList;
class Widget;

struct AuctionsLayout {
    // The list with everything around it; it takes turns with the single-offer view.
    Widget* listPage;
    Button* infoButton;
    Label* nextAuctionsText;
    CarStyleFilter* carStyleFilter;
    MatchingCarsToggle* matchingCarsToggle;
    AuctionsClientRequirements* clientRequirements;
    RecyclingList* list;
    Widget* emptyNotice;
    AuctionsCarPanel* auctionsCarPanel;
};

AuctionsLayout BuildAuctionsLayout(Widget& root);

}  // namespace torvane
