// The widgets of the car-show window: the hall behind, the collection on a sheet over it, and the show's bar below.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

class CarDetailsPanel;
class CarPreview;
class ClassicCarTile;
class CountdownPanel;
class ScrollList;

struct CarDetailsLayout {
    Label* carNameText;
    Label* carYearText;
    SolidButton* previousButton;
    SolidButton* nextButton;
    SolidButton* closeButton;
};

CarDetailsLayout BuildCarDetailsLayout(Widget& root);

struct MuseumLayout {
    CarPreview* carPreview;
    // Covers the hall while its cars change.
    Widget* carPreviewFade;
    Particles* carShowStars;
    Widget* mainContent;
    SolidButton* backButton;
    Label* unlockedCarsCount;
    Widget* carList;
    ScrollList* scrollRect;
    std::vector<ClassicCarTile*> classicCarTiles;
    Label* carShowDurationText;
    Label* carShowRewardText;
    SolidButton* carShowButton;
    SolidButton* claimRewardButton;
    Widget* showBar;
    CountdownPanel* countdownPanel;
    SolidButton* expandButton;
    Widget* expandButtonArrow;
    CarDetailsPanel* carDetailsPanel;
};

MuseumLayout BuildMuseumLayout(Widget& root, int classicCarCount);

}  // namespace torvane
