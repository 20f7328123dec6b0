// The tab of one garage: its style, and how full it is, how long it stays rented or that it is locked. Owned by the
// garage window.
#pragma once

#include "core/profile/garage_data.h"
#include "platform/widgets/button.h"

namespace torvane {

class Image;
class Label;

class GarageTabButton : public Button {
public:
    explicit GarageTabButton(GarageData& garageData);

    GarageData& Garage() const { return garageData; }
    void SetState(bool isOn);

    // The window is to show that garage.
    Event<GarageData&> TabClicked;

private:
    void Awake() override;
    void OnClicked();
    void OnRentalIsOver();
    void Refresh();

    GarageData& garageData;
    bool isOn = false;
    Image* styleImage;
    Label* buttonText;
    Label* carsCountLabel;
    Image* padlockImage;
    Label* rentalInfo;
};

}  // namespace torvane
