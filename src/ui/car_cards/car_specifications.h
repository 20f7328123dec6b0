// Writes a car's name, prices, picture and fields into the widgets of a card, and compares it with a client's request.
// A CarListPanel holds one. Every widget is optional, since each kind of card shows its own choice of them.
#pragma once

#include "core/cars/car_data.h"

namespace torvane {

class CarSpecificationParameter;
class Image;
class Label;

class CarSpecifications {
public:
    void Fill(CarPtr car);
    void RefreshAfterPainting();
    // Marks each field of the card's car against the one that the waiting client asks for.
    void CompareWithOtherCar(const CarData& otherCarData);
    void HideCompareIcons();

    const CarPtr& Car() const { return carData; }

    Label* carName = nullptr;
    Label* paidValue = nullptr;
    Label* marketPrice = nullptr;
    Label* description = nullptr;
    Image* carImage = nullptr;
    CarSpecificationParameter* styleParameter = nullptr;
    CarSpecificationParameter* engineParameter = nullptr;
    CarSpecificationParameter* transmissionParameter = nullptr;
    CarSpecificationParameter* mileageParameter = nullptr;
    CarSpecificationParameter* yearParameter = nullptr;
    // The car is a client's request: what the client does not insist on reads "ANY".
    bool isRequirementsVersion = false;

private:
    // In the order of the client's feature mask.
    std::array<CarSpecificationParameter*, 3> OptionalFeatures() const {
        return {engineParameter, transmissionParameter, mileageParameter};
    }

    CarPtr carData;
};

}  // namespace torvane
