/*
 * Keeps a badge in step with the MapManager's unique car. An event that enables the car fills in
 * its picture and name, ticks of the time left rewrite the pill, and a click tries to buy the car.
 * A car already on the map when the badge initialises is read directly, since its event may have
 * passed.
 */
#include "map/window/unique_car_notification.h"

#include "core/utility/formatting.h"
#include "map/cars/map_car.h"
#include "map/town/map_manager.h"
#include "map/window/map_window.h"
#include "ui/car_view/car_imager.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

UniqueCarNotification::UniqueCarNotification() : OnMapNotification("UniqueCarNotification", theme::kGold) {}

bool UniqueCarNotification::CanShow() {
    return MapManager::Instance().uniqueOnMap;
}

void UniqueCarNotification::Initialize() {
    OnMapNotification::Initialize();
    MapManager& map = MapManager::Instance();
    map.uniqueCarEnabled.Subscribe(*this, [this](bool enabled) {
        // SetCar reads through currentUniqueCar, so it runs only when there is a car; TryShow runs
        // either way and hides the badge when the car has gone.
        if (enabled) SetCar();
        TryShow();
    });
    map.uniqueCarTimeLeftChanged.Subscribe(*this, [this](int seconds) { OnTimeLeftChanged(seconds); });
    // The unique car of a saved game is driving already.
    if (!map.uniqueOnMap) return;
    SetCar();
    OnTimeLeftChanged(map.uniqueCarSecondsLeft);
}

void UniqueCarNotification::SetCar() {
    const CarPtr& car = MapManager::Instance().currentUniqueCar->carData;
    CarImager::Instance().SetSprite(layout.picture, car);
    layout.title->SetText(car->carName);
}

void UniqueCarNotification::OnTimeLeftChanged(int seconds) {
    if (seconds == 0) Hide();
    layout.status->SetText(Utility::GetTimeString_MM_SS(seconds));
}

void UniqueCarNotification::OnClick() {
    MapManager& map = MapManager::Instance();
    map.TryBuyCar(map.currentUniqueCar.Get());
    AudioManager::Play("click");
    // The badges and characters make way only if the attempt left the camera focused on the car.
    if (map.isFocusedOnCar) MapWindow::Instance().ShowFloatingElements(false);
}

}  // namespace torvane
