/*
 * Applies a set of colours, a picture scale and visibility switches to whichever widgets a card
 * has connected.
 */
#include "ui/car_cards/car_panel_display.h"

#include "platform/widgets/widget.h"

namespace torvane {

CarPanelDisplay CarPanelDisplay::Gold() {
    // Starts from the plain look's defaults, so what is not set here, such as the picture's
    // position, is the same in both looks.
    CarPanelDisplay gold;
    gold.carImageSizeMultiplier = 1.06f;
    gold.backgroundTop = Color::Hex(0xFFF4CE);
    gold.backgroundBottom = Color::Hex(0xFFDB78);
    gold.pictureGroundColor = theme::kGold;
    gold.marketPriceBkgColor = gold.sellChanceBckgColor = Color::Hex(0xFFF9E6);
    gold.sellChanceFillColor = theme::kWarm;
    gold.fontColor = Color::Hex(0x5A3A00);
    return gold;
}

void CarPanelDisplay::Show() const {
    const auto colour = [](Widget* widget, Color color) {
        if (widget) widget->SetColor(color);
    };
    if (carImage) {
        carImage->SetScale(carImageSizeMultiplier);
        carImage->SetPosition(carImagePosition);
    }
    if (backgroundImage) backgroundImage->Gradient(backgroundTop, backgroundBottom, theme::kCardRadius);
    colour(pictureGround, pictureGroundColor);
    colour(marketPriceBckg, marketPriceBkgColor);
    colour(sellChanceBckg, sellChanceBckgColor);
    colour(sellChanceFill, sellChanceFillColor);
    colour(sellChanceFill2, sellChanceFillColor);
    for (Widget* text : textsToColor) colour(text, fontColor);
    for (Widget* object : objectsToShow) object->SetActive(true);
    // Runs after the loop above, so a widget in both lists ends up hidden.
    for (Widget* object : objectsToHide) object->SetActive(false);
}

// Undoes just the extra objects. Colours, scale and objectsToHide stay as they are until another
// look's Show changes them.
void CarPanelDisplay::Hide() const {
    for (Widget* object : objectsToShow) object->SetActive(false);
}

}  // namespace torvane
