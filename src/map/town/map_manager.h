// The town map: its world and cameras, the cars in its traffic, the unique car, and the focus on a tapped car.
// One for the main scene, which owns it. The focus and bullet time are in map_manager_focus.cpp.
#pragma once

#include <memory>
#include <vector>

#include "core/profile/client_data.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

class Camera;
class CameraBrain;
class CameraScrollAndPinch;
class EngineSound;
class EngineSounds;
class InteractiveBuilding;
class MapCar;
class MapGarage;
class TownScenery;
class TownTraffic;
class TrafficCar;
class VirtualCamera;
class World3D;

class MapManager : public Component, public Singleton<MapManager> {
public:
    MapManager();
    ~MapManager() override;

    // The Map view is entered or left. The traffic goes on while the map is hidden.
    void Show();
    void Hide();
    bool IsShown() const { return isShown; }
    // What a tap on anything in the town needs: the Map view, no drag, no car in focus and no window over the map.
    bool AcceptsTap() const;

    void TrySetMapIntroduced();
    void EnableTouchCameraMovement();
    void DisableTouchCameraMovement();
    // Brings the dealership to the middle of the screen, where the opening lesson's hole is, and eases the zoom in on
    // it.
    void FocusOnDealership();
    void SetCustomizationBillboard(int billboardId);
    void EnableAdvertisingBillboards(bool shouldEnable);
    // "bartering", "car market", "marketing agency", "garage" or "museum"; null for any other name.
    InteractiveBuilding* FindBuilding(std::string_view name) const;

    // Takes a car off the map; a new one drives in later.
    void RespawnCar(MapCar* car);
    bool CanSpawnUniqueCar() const;
    void EnableUniqueCar(bool enabled);
    void ReplaceUniqueCar();
    void OnUniqueClientFilled(const ClientPtr& clientData);

    // Flies to a car and opens the haggling there. Ignored while focused or in transition.
    void TryBuyCar(MapCar* mapCar);
    // Without the animation the camera lingers a second, for the puff of a purchase.
    void BackToMap(bool withCameraOrbitAnim);
    // Freezes the game and hands the focus camera to the finger.
    void EnableBulletTime(bool enabled);
    bool IsBulletTimeEnabled() const { return bulletTimeEnabled; }

    World3D* world = nullptr;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* mapCamera = nullptr;
    VirtualCamera* carCamera = nullptr;
    CameraScrollAndPinch* cameraScrollAndPinch = nullptr;
    TownScenery* scenery = nullptr;

    // The cars that are driving; one that is taken off the map leaves the list.
    std::vector<MapCar*> mapCars;
    Handle<MapCar> currentCar;
    bool isFocusedOnCar = false;
    bool isInTransition = false;
    bool mapIntroduced = false;

    bool uniqueOnMap = false;
    Handle<MapCar> currentUniqueCar;
    int uniqueCarSecondsLeft = 0;
    int uniqueCarTimeInSeconds = 600;
    Event<bool> uniqueCarEnabled;
    Event<int> uniqueCarTimeLeftChanged;

    Event<bool> shownChanged;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void AddCameras();
    void TryShowMapIntroduction();
    void OnBuildingTapped(const InteractiveBuilding& building);
    void ZoomToDealership();
    void OnReplacementZoneEntered(const TrafficCar& trafficCar);
    Routine TrySpawnVehicle();
    Routine UniqueCarCoroutine();

    void LookAroundFocusedCar();
    Routine BlendToPerspective();
    Routine BackToMapCoroutine(bool withCameraOrbitAnim);
    Routine BlendToOrtographic();
    Routine EngineSoundCoroutine();
    Routine ManualCameraUpdateEnumerator();

    std::unique_ptr<TownTraffic> traffic;
    MapGarage* mapGarage = nullptr;
    EngineSounds* engineSounds = nullptr;
    EngineSound* currentEngineSound = nullptr;
    Task uniqueCarTimer, engineSoundRoutine, manualCameraUpdates;
    Tween fieldOfViewReset;
    bool isShown = false;
    bool focusOnDealership = false;
    bool bulletTimeEnabled = false;
    bool inputBlocked = false;
};

}  // namespace torvane
