/*
 * Builds the widgets of a car card and stores pointers to them in the panel's fields and looks,
 * which later write and colour through them. The picture comes first, then a column with the name
 * row, the pills and the footer. Fields that the options leave out are not set, and the code that
 * fills the card skips null ones.
 */
#include "ui/car_cards/car_card_layout.h"

#include "platform/kit/kit.h"
#include "ui/car_cards/car_list_panel.h"
#include "ui/car_cards/car_specification_parameter.h"

namespace torvane {
namespace {

constexpr float kPadding = 20;

// What only a unique car's picture has: light behind the car, and a crown.
std::vector<Widget*> BuildUniqueTrim(Widget& picture) {
    // The car's image is already in the picture by now, so the rays are moved to index 0 to lie
    // behind it. Both pieces start inactive and wait for the gold look to turn them on.
    Widget& rays = kit::Rays(picture, 250, theme::kWhite.WithAlpha(0.8f)).Inactive();
    rays.SetSiblingIndex(0);
    Widget& crown = kit::Icon(picture, "icons/crown", 64).Padding(10).Background(theme::kInk, kRound);
    return {&rays, &crown.At(anchor::kBottomLeft, {10, -10}).Inactive()};
}

}  // namespace

Widget& BuildParameterRow(Widget& parent, CarSpecifications& fields, bool withMileage) {
    Widget& row = kit::Row(parent, 12);
    fields.styleParameter = &row.Add<CarSpecificationParameter>();
    fields.engineParameter = &row.Add<CarSpecificationParameter>();
    fields.transmissionParameter = &row.Add<CarSpecificationParameter>();
    // Without this pill the field is left as it was, so a mileage set by BuildNameRow stays in
    // use.
    if (withMileage) fields.mileageParameter = &row.Add<CarSpecificationParameter>("mileage", "mi");
    fields.yearParameter = &row.Add<CarSpecificationParameter>();
    return row;
}

Widget& BuildNameRow(Widget& parent, CarSpecifications& fields) {
    Widget& row = kit::Row(parent, 8);
    fields.carName = &kit::Heading(row, {}).Grow();
    fields.mileageParameter = &row.Add<CarSpecificationParameter>("mileage", "mi", Color::Clear());
    return row;
}

CarCardLayout BuildCarCard(CarListPanel& panel, const CarCardOptions& options) {
    CarSpecifications& fields = panel.carSpecifications;
    CarCardLayout layout{};
    panel.Column();
    layout.button = options.tappable ? &kit::CardButton(panel) : nullptr;
    layout.card = options.tappable ? layout.button : &kit::Card(panel);
    layout.card->Row(26, Align::Stretch).Padding(kPadding).Height(kCarCardHeight);

    layout.picture = &layout.card->Add<Widget>().Width(380).Background(theme::kSky, 24);
    fields.carImage = &layout.picture->Add<Image>().Size(372, 248);
    // The plain look gets no such list, so these pieces belong to the gold look alone.
    panel.uniqueCarDisplay.objectsToShow = BuildUniqueTrim(*layout.picture);

    layout.details = &kit::Column(*layout.card, 14).Grow();
    BuildNameRow(*layout.details, fields);
    BuildParameterRow(*layout.details, fields);
    layout.footer = &kit::Row(*layout.details, 0).Grow().Padding({0, 10, 6, 0});
    if (options.showsPaidValue) {
        fields.paidValue = &kit::Stat(*layout.footer, "Paid");
        fields.paidValue->ParentWidget()->Padding({0, 0, 30, 0});
    }
    if (options.showsMarketValue) fields.marketPrice = &kit::Stat(*layout.footer, "Market value");
    // Takes up the free width, so that what a card adds to the footer afterwards lands at the far
    // end.
    kit::Spacer(*layout.footer);

    // The looks copy the pointers, so this has to come after the fields are set. A price that was
    // not asked for can be null in textsToColor.
    for (CarPanelDisplay* look : {&panel.normalCarDisplay, &panel.uniqueCarDisplay}) {
        look->carImage = fields.carImage;
        look->backgroundImage = layout.card;
        look->pictureGround = layout.picture;
        look->textsToColor = {fields.carName, fields.paidValue, fields.marketPrice};
    }
    return layout;
}

}  // namespace torvane
