// One classic car of the collection, in the car-show window or, small, on another player's card. Its parent owns it.
#pragma once

#include "core/cars/car_data.h"
#include "platform/widgets/button.h"

namespace torvane {

class Image;
class Label;

class ClassicCarTile : public WidgetOf<ClassicCarTile, Button> {
public:
    ClassicCarTile();

    // Both do nothing without a car.
    void Show(const CarPtr& carData, int yearOfProduction, bool isUnlocked);
    // The picture alone, which takes no taps.
    void ShowSmallTile(const CarPtr& carData, bool isUnlocked);
    void LockCar(bool shouldLock);

    // An unlocked car was tapped.
    Event<const CarPtr&> chosen;

private:
    void TileButton();

    Image* carImage;
    Widget* padlock;
    Widget* caption;
    Label* carName;
    Label* carYear;
    Button* carLockedInfo;
    CarPtr currentCar;
    bool isLocked = true;
    Tween pendingHide;
};

}  // namespace torvane
