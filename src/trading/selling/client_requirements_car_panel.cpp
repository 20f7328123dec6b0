/*
 * Builds the card of the wanted car on top of the general car panel and rewords its fields as
 * demands. Awake hands its own widgets to carSpecifications and to both looks, and Show lets the
 * base class fill them before it overwrites the fields that stand for a limit.
 */
#include "trading/selling/client_requirements_car_panel.h"

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "platform/widgets/image.h"
#include "trading/clients/bartering_manager.h"
#include "ui/car_cards/car_card_layout.h"
#include "ui/car_cards/car_specification_parameter.h"

namespace torvane {

void ClientRequirementsCarPanel::Awake() {
    Height(kHeight).Background(theme::kWhite, theme::kCardRadius).Shadow(theme::kShadow, 6).Padding(16).Row(20);
    carSpecifications.isRequirementsVersion = true;
    // The looks colour the ground behind the picture, which must not tint the car itself.
    Widget& pictureGround = Add<Widget>().Size(204, 152).Background(theme::kSky, 24);
    carSpecifications.carImage = &pictureGround.Add<Image>().Fill();

    Widget& details = kit::Column(*this, 8).Grow();
    headline = &kit::Row(details, 24).Height(92);
    carSpecifications.carName = &kit::Stat(*headline, "Wants");
    carSpecifications.carName->ParentWidget()->Grow();
    budget = &kit::Stat(*headline, "Budget").Tint(theme::kGo);
    budget->ParentWidget()->Grow();
    BuildParameterRow(details, carSpecifications, true);

    // Both looks share the same card and picture ground, so whichever is applied recolours the
    // same two widgets.
    for (CarPanelDisplay* look : {&normalCarDisplay, &uniqueCarDisplay}) {
        look->backgroundImage = this;
        look->pictureGround = &pictureGround;
    }
}

void ClientRequirementsCarPanel::Show(const ClientData& client) {
    const CarData& car = *client.requestedCar;
    budget->SetText("$" + Utility::FormatToThousands(client.budget));
    // A collector wants one very car, so nothing about it is left open.
    carSpecifications.isRequirementsVersion = !client.isUnique;
    // The flag above is set before this call so that it already holds when the base class fills
    // the card. The year and mileage below come after it, or their text would be replaced.
    Show(client.requestedCar, 0);
    if (client.isUnique) {
        for (CarSpecificationParameter* field : FindAll<CarSpecificationParameter>()) field->ResetTextColor();
        return;
    }
    // The year is a lower limit and the mileage an upper one: 2015 reads "2015+". The mileage gets
    // its "<" just when the mask has that need switched on, and otherwise keeps what the base
    // class wrote.
    carSpecifications.yearParameter->Fill(std::to_string(car.yearOfProduction) + "+");
    if (BarteringManager::CurrentFeaturesMask()[ClientNeedsHooks::kMileage])
        carSpecifications.mileageParameter->Fill("<" + Utility::FormatToThousands(car.mileage));
}

}  // namespace torvane
