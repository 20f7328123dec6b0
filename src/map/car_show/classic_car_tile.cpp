/*
 * Shows a classic car and sorts taps by its lock. Show stores the car and fills the picture, name
 * and year, and LockCar sets the colours and the flag that TileButton later reads. A tap then
 * either raises chosen with the stored car or lays a hint over the tile for five seconds.
 */
#include "map/car_show/classic_car_tile.h"

#include "platform/kit/kit.h"
#include "ui/car_view/car_imager.h"

namespace torvane {

using namespace theme;

ClassicCarTile::ClassicCarTile() {
    Height(280).Column(6).Padding(12).Background(kWhite, 28).Shadow(kShadow, 6);
    Widget& picture = Add<Widget>().Grow();
    carImage = &picture.Add<Image>().Fill().Floating();
    padlock = &kit::Icon(picture, "icons/lock", 76).Floating();
    caption = &kit::Row(*this, 8).Height(56).Padding({8, 0});
    carName = &kit::Heading(*caption, "").FontSize(34).Grow();
    carYear = &kit::Strong(*caption, "").FontSize(30);

    carLockedInfo = &Add<Button>().Motionless().Named("ClassicCarLockedInfo").Fill().Floating().Inactive();
    carLockedInfo->Background(kInk.WithAlpha(210 / 255.0f), 28);
    kit::Body(*carLockedInfo, "Find this classic in a container at the Harbor")
        .FontSize(34)
        .Tint(kWhite)
        .Centered()
        .Fill(20);
    // The hint covers the tile and takes the tap itself; completing the delay runs its callback
    // early, which hides the hint.
    carLockedInfo->OnClick(*this, [this] { pendingHide.Complete(); });
    OnClick(*this, [this] { TileButton(); });
}

void ClassicCarTile::Show(const CarPtr& carData, int yearOfProduction, bool isUnlocked) {
    if (!carData) return;
    currentCar = carData;
    CarImager::Instance().SetSprite(carImage, carData);
    carName->SetText(carData->carName);
    carYear->SetText(std::to_string(yearOfProduction));
    LockCar(!isUnlocked);
}

void ClassicCarTile::ShowSmallTile(const CarPtr& carData, bool isUnlocked) {
    if (!carData) return;
    // The year 0 is never seen, since the caption that holds it is switched off straight after.
    Show(carData, 0, isUnlocked);
    caption->SetActive(false);
    padlock->Size(44, 44);
    Height(130).Padding(6).IgnoresTouch();
}

void ClassicCarTile::LockCar(bool shouldLock) {
    isLocked = shouldLock;
    padlock->SetActive(isLocked);
    carImage->Background(isLocked ? kMist : kGold.Lighter(0.7f), 20)
        .Tint(isLocked ? Color::Hex(0x39445F, 0.45f) : kWhite);
    carName->Tint(isLocked ? kDisabled : kInk);
    carYear->Tint(isLocked ? kDisabled : kWarm);
}

void ClassicCarTile::TileButton() {
    if (isLocked) {
        carLockedInfo->SetActive(true);
        carLockedInfo->SetAlpha(0);
        carLockedInfo->TweenAlpha(1, 0.7f);
        // One hide may be pending at a time: a timer left from an earlier tap would cut the new
        // five seconds short.
        pendingHide.Kill();
        pendingHide = After(5, [this] { carLockedInfo->SetActive(false); });
    } else {
        chosen.Raise(currentCar);
    }
    PunchScale(-0.05f, 0.3f);
}

}  // namespace torvane
