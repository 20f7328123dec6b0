// The customization screen: two tabs, each with a preview, a list of tiles and an apply button.
#pragma once

#include "map/customization/customization_manager.h"
#include "platform/kit/kit.h"

namespace torvane {

class Tabs;
class TextField;

struct CustomizationPanelLayout {
    Widget* panel;
    Image* preview;
    Widget* tiles;
    Button* apply;
};

struct CustomizationLayout {
    Button* close;
    Dimmer* dimmer;
    Tabs* tabs;
    CustomizationPanelLayout logo, billboard;
    Label* dealershipNameText;
    TextField* inputText;
};

CustomizationLayout BuildCustomizationLayout(Widget& root);

struct CustomizationTileLayout {
    Image* logoImage;
    Widget *freeBadge, *ownedBadge, *lockedBadge, *outline, *lockedInfo;
    Label* priceBadge;
};

CustomizationTileLayout BuildCustomizationTileLayout(Widget& tile, CustomizationType type);

}  // namespace torvane
