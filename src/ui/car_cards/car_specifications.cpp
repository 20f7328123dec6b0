/*
 * Turns car data into text and passes it to the widgets that the card has. Fill writes a whole car
 * and clears old marks; CompareWithOtherCar then marks the fields against a request, so it needs a
 * Fill first. Which optional features count comes from ClientNeedsHooks at the time of each call,
 * and its order must match OptionalFeatures.
 */
#include "ui/car_cards/car_specifications.h"

#include <algorithm>
#include <cctype>

#include "core/cars/cars_config.h"
#include "core/utility/formatting.h"
#include "platform/widgets/label.h"
#include "ui/car_cards/car_specification_parameter.h"
#include "ui/car_cards/client_needs_hooks.h"
#include "ui/car_view/car_imager.h"

namespace torvane {
namespace {

template <class Enum>
std::string UpperCaseName(Enum value) {
    std::string name(NameOf(value));
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

void Write(Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Write(CarSpecificationParameter* parameter, const std::string& text) {
    if (parameter) parameter->Fill(text);
}

}  // namespace

void CarSpecifications::Fill(CarPtr car) {
    // Stored before anything is written, since RefreshAfterPainting below reads it. The car must
    // not be null.
    carData = std::move(car);
    // Lists reuse their cards, and the marks were about the last car.
    HideCompareIcons();
    Write(carName, carData->carName);
    // What was paid, as the purchase showed it.
    Write(paidValue, carData->paidValue <= 0 ? "FREE" : Utility::FormatPrice(carData->paidValue));
    Write(mileageParameter,
          Utility::FormatToNumberWithCommas(static_cast<float>(Utility::RoundToTens(carData->mileage))));
    RefreshAfterPainting();
    Write(styleParameter, UpperCaseName(carData->style));
    Write(engineParameter, UpperCaseName(carData->engine));
    Write(transmissionParameter, UpperCaseName(carData->transmission));
    Write(yearParameter, std::to_string(carData->yearOfProduction));
    if (description && carData->isUnique && carData->GetSpecification()) {
        description->SetText(carData->GetSpecification()->GetDescription(*carData));
    }
    if (!isRequirementsVersion) return;

    // If the client insists on engine and mileage only, the mask is {true, false, true} and the
    // transmission pill, just filled above, is overwritten with "ANY". Style and year have no
    // place in the mask and keep their values.
    const auto insisted = Hooks<ClientNeedsHooks>().InsistedFeatures();
    const auto features = OptionalFeatures();
    for (int i = 0; i < std::ssize(features); ++i) {
        if (!features[i]) continue;
        features[i]->SetTextColor(i);
        if (!insisted[i]) features[i]->FillWithAny();
    }
}

// Rewrites the picture and the market value without touching the marks or the other fields. Before
// the first Fill it does nothing.
void CarSpecifications::RefreshAfterPainting() {
    if (!carData) return;
    if (carImage) CarImager::Instance().SetSprite(carImage, carData);
    Write(marketPrice, "$" + Utility::FormatToThousands(carData->MarketValue()));
}

void CarSpecifications::CompareWithOtherCar(const CarData& otherCarData) {
    if (!carData) return;
    if (styleParameter) styleParameter->CheckMatchingParameter(carData->style == otherCarData.style);

    const auto insisted = Hooks<ClientNeedsHooks>().InsistedFeatures();
    const auto features = OptionalFeatures();
    // Engine and transmission must be equal, but mileage is an upper limit: 40,000 miles meets a
    // request for 50,000. The year below is a lower limit, so a 2015 car fails a request for 2016.
    const std::array matches{carData->engine == otherCarData.engine, carData->transmission == otherCarData.transmission,
                             carData->mileage <= otherCarData.mileage};
    for (int i = 0; i < std::ssize(features); ++i) {
        if (!features[i]) continue;
        features[i]->SetTextColor(i);
        if (insisted[i]) {
            features[i]->CheckMatchingParameter(matches[i]);
        } else {
            // An open feature gets no mark, and one left by an earlier comparison has to go.
            features[i]->Hide();
        }
    }

    if (yearParameter)
        yearParameter->CheckMatchingParameter(carData->yearOfProduction >= otherCarData.yearOfProduction);
}

void CarSpecifications::HideCompareIcons() {
    for (auto* parameter : {styleParameter, engineParameter, transmissionParameter, mileageParameter, yearParameter}) {
        if (!parameter) continue;
        parameter->Hide();
        // A request card keeps its greyed features, which show what the client leaves open.
        if (!isRequirementsVersion) parameter->ResetTextColor();
    }
}

}  // namespace torvane
