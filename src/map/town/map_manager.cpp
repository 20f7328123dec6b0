/*
 * Simulates the town's traffic and puts a MapCar on top of each car it spawns, then lets the
 * player scroll the map, tap its buildings and buy its cars. Awake builds the world, the scenery
 * and the cameras; Start applies the profile and fills the streets; Update steps the traffic and,
 * while the map is shown, moves the cars after it. A car leaves through RespawnCar, and its
 * replacement comes in through TrySpawnVehicle and the vehicleSpawned event. The unique car's
 * countdown is kept in the profile and resumes from there. isFocusedOnCar, isInTransition and
 * currentCar are shared with map_manager_focus.cpp, which sets them.
 */
#include "map/town/map_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "map/buildings/interactive_building.h"
#include "map/buildings/map_garage.h"
#include "map/camera/camera_scroll_and_pinch.h"
#include "map/cars/engine_sounds.h"
#include "map/cars/map_car.h"
#include "map/scenery/town_scenery.h"
#include "map/town/map_hooks.h"
#include "map/town/map_view.h"
#include "map/traffic/town_traffic.h"
#include "platform/camera_rig/camera_brain.h"
#include "platform/graphics/picture.h"
#include "platform/json/config.h"
#include "platform/kit/theme.h"
#include "platform/runtime/log.h"
#include "platform/runtime/saturating.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/world3d.h"
#include "platform/widgets/canvas.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

constexpr float kDealershipZoom = 49;
constexpr float kDealershipZoomSpeed = 12;
constexpr float kRespawnDelay = 5;
constexpr float kRespawnClearance = 10;
constexpr int kShowsBeforeHint = 3;

}  // namespace

// Defined here and not in the header, since the unique_ptr needs the complete TownTraffic to
// destroy it and the header only declares the name.
MapManager::MapManager() = default;
MapManager::~MapManager() = default;

void MapManager::Awake() {
    const TownConfig& plan = Config<TownConfig>();
    // The traffic comes first because the scenery borrows its streets, and the scenery comes
    // before AddCameras, which takes its obstacles.
    traffic = std::make_unique<TownTraffic>(plan, Rng().Range(0, 1 << 30));
    world = &Add<World3D>();
    world->lighting = kTownLight;
    scenery = &world->Add<TownScenery>(plan, traffic->Streets());
    mapGarage = &world->Add<MapGarage>(plan.garage);
    AddInteractiveBuildings(*world, plan);
    for (InteractiveBuilding* building : world->Children<InteractiveBuilding>()) {
        building->tapped.Subscribe(*this, [this, building] { OnBuildingTapped(*building); });
    }
    AddCameras();
    engineSounds = &Add<EngineSounds>();
    EnableAdvertisingBillboards(false);

    // Must be in place before Start calls Populate, so that the first cars get their MapCar too.
    traffic->system.vehicleSpawned.Subscribe(*this, [this](TrafficCar& car) { world->Add<MapCar>(*this, car); });
    for (TrafficTrigger* zone : traffic->ReplacementZones()) {
        zone->entered.Subscribe(*this, [this](TrafficCar& car) { OnReplacementZoneEntered(car); });
    }
}

void MapManager::AddCameras() {
    camera = &world->Add<Camera>();
    camera->orthographic = true;
    camera->background = Color::Hex(0xBFE6F7);
    // A taller phone sees more of the town above and below, never less of it at the sides.
    constexpr Vec2 kReference = Canvas::kReferenceSize;
    camera->narrowestAspect = kReference.x / (kReference.y - theme::kTopBarHeight - theme::kBottomBarHeight);
    brain = &camera->Add<CameraBrain>(*camera);
    mapCamera = &world->Add<VirtualCamera>(*brain, Vec3(0), Vec3(kMapPitch, kMapYaw, 0));
    mapCamera->SetActive(true);
    cameraScrollAndPinch =
        &Add<CameraScrollAndPinch>(*camera, *mapCamera, [this] { return isFocusedOnCar || isInTransition; });

    carCamera = &world->Add<VirtualCamera>(*brain);
    carCamera->distance = 36;
    carCamera->composer.offset = {0, 0.9f, 0};
    carCamera->orbit.restingPitch = 35;
    // A span's length is fixed when it is taken, so a box added to the scenery's list after this
    // line would not be in it.
    carCamera->orbit.obstacles = scenery->Obstacles();
    carCamera->lens.shift = {0, -0.19f};  // clear of the haggling popup
}

void MapManager::Start() {
    const PlayerProfile& profile = InventoryManager::Profile();
    mapIntroduced = profile.mapIntroduced;
    // Ids count from 1; a stored id below that falls back to the first picture.
    SetCustomizationBillboard(std::max(profile.customizationData.billboardOptionId, 1));
    mapGarage->RefreshCars();
    InventoryManager::Instance().carsChanged.Subscribe(*this, [this](auto&&...) { mapGarage->RefreshCars(); });
    InventoryManager::Instance().billboardChanged.Subscribe(*this, [this](int id) { SetCustomizationBillboard(id); });
    traffic->Populate();
}

void MapManager::Update() {
    // The traffic is stepped while the map is hidden too, but its cars are not moved after it
    // then. Show catches them up in one call.
    traffic->system.Step(Time().GameDelta());
    if (isShown) {
        for (MapCar* car : mapCars) car->FollowTraffic();
    }
    scenery->highlightBuildings = mapIntroduced;
    if (focusOnDealership) ZoomToDealership();
    if (isFocusedOnCar) LookAroundFocusedCar();
}

void MapManager::LateUpdate() {
    // Leaving out faces only works for the resting orthographic view. In perspective, or during a
    // blend, the missing ones could come into sight.
    scenery->ShowAllSides(!camera->orthographic || !mapCamera->IsActive() || brain->IsBlending());
    // Lamps and traffic lights are too thin for the focus camera to climb over, and would fill its view.
    std::optional<TownScenery::Sight> sight;
    if (currentCar && !currentCar->IsDestroyed()) {
        sight = TownScenery::Sight{camera->WorldPosition(), currentCar->WorldPosition() + carCamera->composer.offset};
    }
    // On real time, so that the fade goes on while bullet time has stopped the game.
    scenery->ClearSight(sight, Time().RealDelta());
}

void MapManager::Show() {
    if (isShown) return;
    TryShowMapIntroduction();
    if (!IsTutorialRunning() && !Hooks<MapCoverHooks>().IsWhatsNewShown()) EnableTouchCameraMovement();
    isShown = true;
    for (MapCar* car : mapCars) car->FollowTraffic();
    engineSounds->TemporaryMute(false);
    shownChanged.Raise(true);
}

void MapManager::Hide() {
    if (!isShown) return;
    // In this order, since the end of bullet time unmutes the engines.
    EnableBulletTime(false);
    engineSounds->TemporaryMute(true);
    DisableTouchCameraMovement();
    isShown = false;
    shownChanged.Raise(false);
}

void MapManager::TryShowMapIntroduction() {
    PlayerProfile& profile = InventoryManager::Profile();
    // The field is a copy that Start takes, so the profile is asked as well.
    if (mapIntroduced || profile.mapIntroduced || IsTutorialRunning()) {
        Wallet::Instance().TryShowShopIntroduction();
        return;
    }
    AddSaturating(profile.mapShowTutorialCount, 1);
    // The first two shows only raise the count; the third is the first that can give the hint.
    // Later shows give it again until TrySetMapIntroduced has run, from the hint's callback or
    // from TryBuyCar. An open auction window puts the hint off, though the show has been counted.
    if (profile.mapShowTutorialCount < kShowsBeforeHint || Hooks<MapHarbourHooks>().IsAuctionWindowShown()) return;
    Hooks<MapInterfaceHooks>().ShowAssistantHint("You can buy any car from a map, just tap it and negotiate a price!",
                                                 Guard([this] { TrySetMapIntroduced(); }));
    AnalyticsManager::Instance().LogCustomEvent("map-buy-car-tutorial-popup-shown", "1");
}

bool MapManager::AcceptsTap() const {
    return isShown && !isFocusedOnCar && !cameraScrollAndPinch->IsDragging() &&
           !Hooks<MapCoverHooks>().IsSettingsShown() && !Hooks<MapHarbourHooks>().IsAuctionWindowShown();
}

void MapManager::OnBuildingTapped(const InteractiveBuilding& building) {
    MapInterfaceHooks& interface = Hooks<MapInterfaceHooks>();
    if (building.isLocked || !AcceptsTap() || interface.IsBubbleShownWithoutHole()) return;
    const bool isMuseum = building.opens == InteractiveBuilding::Opens::Museum;
    // isMuseum is tested first because the call starts the tutorial when it is due, which a tap on
    // another building must not do. A running harbour tutorial swallows the tap without a click.
    if (isMuseum && Hooks<MapCarShowHooks>().TryStartHallTutorial()) {
        DisableTouchCameraMovement();
    } else if (isMuseum && Hooks<MapHarbourHooks>().IsHarbourTutorialRunning()) {
        return;
    } else {
        interface.Open(building.opens);
    }
    AudioManager::Play("click");
}

void MapManager::TrySetMapIntroduced() {
    PlayerProfile& profile = InventoryManager::Profile();
    LogInfo("TrySetIntrioduced, mapintroduced: {}, profile {}", mapIntroduced, profile.mapIntroduced);
    if (!mapIntroduced) mapIntroduced = profile.mapIntroduced = true;
}

void MapManager::EnableTouchCameraMovement() {
    cameraScrollAndPinch->movementEnabled = true;
}

void MapManager::DisableTouchCameraMovement() {
    cameraScrollAndPinch->movementEnabled = false;
}

void MapManager::FocusOnDealership() {
    cameraScrollAndPinch->FocusCamera(CameraScrollAndPinch::Building::Dealership);
    focusOnDealership = true;
}

void MapManager::ZoomToDealership() {
    float& size = mapCamera->lens.orthographicSize;
    // The check comes before the step, so the last step may end a little below 49: from 49.1, a
    // frame of 1/60 s takes off 0.2 and leaves 48.9, and the next frame stops. A view that is
    // already closer is not widened.
    focusOnDealership = size > kDealershipZoom;
    // The cap keeps a very long frame from taking off more than 12.
    if (focusOnDealership) size -= kDealershipZoomSpeed * std::min(Time().GameDelta(), 1.0f);
}

void MapManager::SetCustomizationBillboard(int billboardId) {
    const std::vector<std::string>& pictures = Config<TownConfig>().playerBillboardPictures;
    // With three pictures, id 3 shows index 2, while ids 0 and 4 hide the billboard's parent and
    // leave the picture as it was.
    const bool known = billboardId >= 1 && billboardId <= std::ssize(pictures);
    scenery->playerBillboard->Parent()->SetActive(known);
    if (known) scenery->playerBillboard->MaterialAt().picture = Art(pictures[billboardId - 1]);
}

void MapManager::EnableAdvertisingBillboards(bool shouldEnable) {
    for (Node* billboard : scenery->advertisingBillboards) billboard->SetActive(shouldEnable);
}

InteractiveBuilding* MapManager::FindBuilding(std::string_view name) const {
    return world->FindFirst<InteractiveBuilding>(name);
}

void MapManager::RespawnCar(MapCar* car) {
    if (!car || car->IsDestroyed()) return;
    if (car->carData->isUnique) uniqueOnMap = false;
    car->TakeOffMap();
    // Out of the list at once, so that replacement zones and OnUniqueClientFilled pass over a car
    // that is waiting to be destroyed.
    std::erase(mapCars, car);
    car->After(kRespawnDelay, [this, car] {
        // The pooling reads car->trafficCar, so it must come before Destroy. The routine is
        // started on the manager, which outlives the car.
        traffic->system.MoveToPool(car->trafficCar);
        car->Destroy();
        StartRoutine(TrySpawnVehicle());
    });
}

Routine MapManager::TrySpawnVehicle() {
    TrafficRoute& route = traffic->RespawnRoute();
    // SpawnVehicle is not even tried while a car is within 10 of the route's first waypoint. If it
    // fails, both tests are repeated after a second of game time, so the routine ends only once a
    // car has been spawned.
    while (traffic->system.IsAnyCarWithin(route.FirstWaypoint().position, kRespawnClearance) ||
           !traffic->system.SpawnVehicle(route)) {
        co_await GameSeconds(1);
    }
}

void MapManager::OnReplacementZoneEntered(const TrafficCar& trafficCar) {
    for (MapCar* car : mapCars) {
        // The previewed car is in the player's focus and the unique car has its own countdown, so
        // both pass through the zone unchanged.
        if (&car->trafficCar == &trafficCar && !car->IsPreviewed() && !car->carData->isUnique) car->ReplaceCar();
    }
}

bool MapManager::CanSpawnUniqueCar() const {
    const PlayerProfile& profile = InventoryManager::Profile();
    const ClientPtr& client = profile.currentClient;
    if (uniqueOnMap || !client || !client->isUnique || client->isUniqueExpired || !client->requestedCar) return false;
    // Owning an ordinary car of the requested style does not stop the unique one from appearing;
    // owning a unique car of that style does.
    return std::ranges::none_of(
        profile.cars, [&](const CarPtr& car) { return car->isUnique && car->style == client->requestedCar->style; });
}

void MapManager::OnUniqueClientFilled(const ClientPtr& clientData) {
    if (!clientData) return;
    // UniqueCarCoroutine reads this value when it starts, so a new client gets the full time only
    // if this runs before EnableUniqueCar(true).
    InventoryManager::Profile().uniqueCarSecondsLeft = uniqueCarTimeInSeconds;
    std::vector<MapCar*> candidates = mapCars;
    std::erase_if(candidates, std::mem_fn(&MapCar::IsPreviewed));
    // With none to choose from, the next car that is created becomes the unique one.
    if (!candidates.empty()) Rng().Pick(candidates)->ReplaceCar();
}

void MapManager::EnableUniqueCar(bool enabled) {
    uniqueCarEnabled.Raise(enabled);
    uniqueCarTimeLeftChanged.Raise(uniqueCarTimeInSeconds);
    // Two countdowns at once would share uniqueCarSecondsLeft and take off two seconds for each
    // one that passes.
    uniqueCarTimer.Stop();
    if (enabled) uniqueCarTimer = StartRoutine(UniqueCarCoroutine());
}

Routine MapManager::UniqueCarCoroutine() {
    uniqueCarSecondsLeft = InventoryManager::Profile().uniqueCarSecondsLeft;
    // Real seconds, so bullet time does not stop the count. At 0 the loop still waits while the
    // unique car is previewed, so that it is not replaced in the middle of the haggling.
    while (uniqueCarSecondsLeft > 0 || (currentUniqueCar && currentUniqueCar->IsPreviewed())) {
        co_await RealSeconds(1);
        InventoryManager::Profile().uniqueCarSecondsLeft = --uniqueCarSecondsLeft;
        uniqueCarSecondsLeft = std::max(uniqueCarSecondsLeft, 0);
        uniqueCarTimeLeftChanged.Raise(uniqueCarSecondsLeft);
    }
    // Set before the replacement, so that CanSpawnUniqueCar already answers false for this client
    // when the car is replaced.
    if (const ClientPtr& client = InventoryManager::Profile().currentClient) client->isUniqueExpired = true;
    ReplaceUniqueCar();
}

void MapManager::ReplaceUniqueCar() {
    LogInfo("ReplaceUniqueCar");
    if (currentUniqueCar) currentUniqueCar->ReplaceCar();
}

}  // namespace torvane
