// One look of a car card: the plain one, or the gold one of unique cars. A CarListPanel holds both. Every widget is
// optional.
#pragma once

#include <vector>

#include "platform/kit/theme.h"

namespace torvane {

class Widget;

struct CarPanelDisplay {
    // The two looks' colours, without widgets.
    static CarPanelDisplay Normal() { return {}; }
    static CarPanelDisplay Gold();

    void Show() const;
    void Hide() const;

    Widget* carImage = nullptr;
    Widget* backgroundImage = nullptr;
    Widget* pictureGround = nullptr;
    Widget* marketPriceBckg = nullptr;
    Widget* sellChanceFill = nullptr;
    Widget* sellChanceFill2 = nullptr;
    Widget* sellChanceBckg = nullptr;
    std::vector<Widget*> textsToColor, objectsToShow, objectsToHide;

    float carImageSizeMultiplier = 1;
    Vec2 carImagePosition{0};
    Color backgroundTop = theme::kWhite, backgroundBottom = theme::kWhite;
    Color pictureGroundColor = theme::kSky;
    Color marketPriceBkgColor = theme::kMist;
    Color sellChanceFillColor = theme::kGo, sellChanceBckgColor = theme::kMist;
    Color fontColor = theme::kInk;
};

}  // namespace torvane
