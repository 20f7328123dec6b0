/*
 * Runs a small 3D stage: it loads car models, builds the set around them, and turns either the car
 * or the camera. ShowCar() prepares the framing, the set and the models, and the tours and zooms
 * then work on what it left. The zooms, the two tours and the steady turn in Update() all drive
 * the same few nodes, so each tour stops the turn and finishes a running zoom before it starts.
 * Models are replaced with every car, while sets, shadows and slots stay.
 */
#include "ui/car_view/car_view.h"

#include "platform/runtime/registry.h"
#include "platform/runtime/scene_tree.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/particles3d.h"
#include "ui/car_models/figures.h"
#include "ui/car_view/car_model.h"
#include "ui/car_view/car_shadow.h"
#include "ui/car_view/museum_car_slot.h"
#include "ui/car_view/settings/settings.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

using GarageVisual = CarView::GarageVisual;

// The camera looks along +z, which puts the picture's left at +x.
constexpr Vec3 kLeft{1, 0, 0};
// The close-up looks straight at the anchor, a metre above the stage, which is also where the repaint tour ends.
constexpr Vec3 kAnchorPosition{0, kStageHeight + 1, 0};
// In the anchor's space. The close-up's pitch follows from it: the arctangent of 1.126 / 7.4 is
// 8.65 degrees, so changing one means changing the other.
constexpr Vec3 kCameraPosition{0, 1.126f, -7.4f};
constexpr Vec3 kCloseCameraRotation{8.65f, 0, 0};
constexpr Vec3 kWideCameraRotation{36.59f, 0, 0};
constexpr float kGarageFieldOfView = 42;
constexpr float kShowFieldOfView = 84.4f;
constexpr float kZoomedFieldOfView = 63;
constexpr float kPaintingFieldOfView = 70;
constexpr float kZoomSeconds = 0.3f;

constexpr Vec3 kWrapRotation{0, -125, 0};
constexpr float kTurnDegreesPerSecond = 18;
// The lot is raised towards the camera, whose narrow view would otherwise cut off the wheels.
constexpr Vec3 kMarketOrigin{0, 0.42f, 0};

constexpr std::array<Vec3, 3> kCarShowCameraPoints{{{3.2f, 3.4f, -6.6f}, {-1.6f, 4.2f, -7.6f}, {0, 2.8f, -7.6f}}};
constexpr std::array<Vec3, 2> kPaintingCameraPoints{{{2.4f, 2.3f, -4.3f}, {-2.4f, 2.1f, -4.3f}}};
constexpr float kTourLegSeconds = 3;
constexpr float kTourPauseSeconds = 0.5f;
// The can is held in front of the camera, at the lower right.
constexpr Vec3 kSprayPosition{-0.4f, -0.56f, 1.25f};
constexpr Vec3 kSprayRotation{-4, 22, 6};

struct Framing {
    float fieldOfView;
    Vec3 rotation;
    // Scales the camera's distance, so that the longest car fits the shape of the setting's picture.
    float reach;
    // The narrowest picture, in width over height, across which the longest car still fits. A taller screen makes the
    // picture narrower than this, and the camera then sees more above and below rather than cut off the ends of the
    // car.
    float narrowestAspect;
};
// By GarageVisual.
constexpr std::array<Framing, 3> kFramings{{{kGarageFieldOfView, kCloseCameraRotation, 0.86f, 1.56f},
                                            {31, kCloseCameraRotation, 1.08f, 1.55f},
                                            {kShowFieldOfView, kWideCameraRotation, 1.36f, 9.0f / 16}}};

struct SharedCarView {
    Handle<CarView> view;
};

// Clockwise from above is a negative yaw here, so Clockwise(-130) gives a yaw of 130.
Vec3 Clockwise(float degrees) {
    return {0, -degrees, 0};
}

}  // namespace

CarView& CarView::Instance() {
    Handle<CarView>& view = PerGame<SharedCarView>().view;
    if (!view) view = Scenes().Kept().Add<CarView>();
    return *view;
}

// The camera hangs from the anchor, so turning the anchor takes the camera around the car and
// scaling it changes the distance. The shadow is a sibling of the car's wrap, not a child, because
// ClearView() destroys all the wrap's children.
void CarView::Awake() {
    lighting.towardsSun = {0.38f, 0.78f, -0.5f};
    lighting.sky = {0.76f, 0.77f, 0.8f};
    lighting.ground = {0.66f, 0.65f, 0.68f};
    lighting.hazeStart = 30;
    lighting.hazeEnd = 120;

    mainCar = &Add<Node3D>();
    carWrap = &mainCar->Add<Node3D>(Vec3(0), kWrapRotation);
    carShadow = &mainCar->Add<CarShadow>(Vec3(0), kWrapRotation);
    cameraAnchor = &Add<Node3D>(kAnchorPosition);
    camera = &cameraAnchor->Add<Camera>(kCameraPosition, kCloseCameraRotation);
    camera->background = kMarketSky;
    camera->farClip = 200;
    // Only ShowCar() switches it on. LoadCar() alone leaves it as it is.
    camera->SetActive(false);

    sprayParent = &camera->Add<MeshNode>(nullptr, kSprayPosition, kSprayRotation);
    sprayParticle = &sprayParent->Add<Particles3D>(ParticleStyle3D::Spray(), kSprayNozzle);
    sprayParent->SetActive(false);
}

void CarView::Update() {
    // At 18 degrees a second, a full turn takes 20 seconds.
    if (isRotating) TurnClockwise((rotateRight ? 1 : -1) * kTurnDegreesPerSecond * Time().GameDelta());
}

void CarView::ShowCar(const CarPtr& carData, GarageVisual garageVisual, const std::vector<CarPtr>& additionalCars) {
    if (!carData) return;
    const bool inGarage = garageVisual == GarageVisual::PlayerGarage;
    // In the garage the car turns and the camera must face it squarely. Elsewhere the anchor keeps
    // its yaw, so going from one car to the next does not make the view jump.
    if (inGarage) cameraAnchor->SetYaw(0);
    camera->position = kCameraPosition;
    const Framing& framing = kFramings.at(static_cast<std::size_t>(garageVisual));
    // An even scale changes the distance but not the direction to the anchor: in the garage the
    // camera stands 7.4 * 0.86 = 6.36 back.
    cameraAnchor->scale = Vec3(framing.reach);
    camera->narrowestAspect = framing.narrowestAspect;
    MoveCamera(framing.fieldOfView, framing.rotation, true);
    camera->SetActive(true);

    carWrap->SetEuler(kWrapRotation);
    carShadow->SetInitRotation();
    mainCar->position = garageVisual == GarageVisual::CarMarket ? kMarketOrigin : kUp * kStageHeight;
    rotatedTransform = inGarage ? carWrap : cameraAnchor;
    // The car turns one way in the garage and the camera the other way elsewhere, so on screen the
    // car seems to turn the same way in both.
    rotateRight = !inGarage;
    isRotating = true;
    sprayParent->SetActive(false);
    ShowSetting(garageVisual);

    // Comes after ShowSetting(), which creates the slots, and before LoadAdditionalCars(), because
    // it clears every model, the additional ones too.
    LoadCar(*carData);
    currentModel->Repaint(*carData);
    currentModel->AnimateLights();
    if (!inGarage) LoadAdditionalCars(garageVisual, additionalCars);
}

void CarView::Disable() {
    // A tour that went on unseen would still be heard, and would fight the next screen for the camera.
    HideCarShowAnimation();
    paintingSequence.Kill();
    ClearView();
    camera->SetActive(false);
    isRotating = false;
    cameraAnchor->SetYaw(0);
}

void CarView::LoadCar(const CarData& carData) {
    ClearView();
    currentModel = &carWrap->Add<CarModel>(carData.carName);
    carShadow->EnableSprite(true);
    carShadow->SetSize(*currentModel);
}

// The additional cars stand under their slots, not under the wrap, so they are destroyed one by
// one. The list is emptied first and holds no pointer to a destroyed model.
void CarView::ClearView() {
    carShadow->EnableSprite(false);
    carWrap->DestroyChildren();
    currentModel = nullptr;
    for (CarModel* model : std::exchange(loadedAdditionalCars, {})) model->Destroy();
}

void CarView::ShowSetting(GarageVisual garageVisual) {
    // A reference into the array, so that assigning to it below also stores the new set.
    Node3D*& shown = settings.at(static_cast<std::size_t>(garageVisual));
    if (!shown) {
        shown = &Add<Node3D>();
        BuildSetting(garageVisual, *shown);
    }
    for (Node3D* setting : settings) {
        if (setting) setting->SetActive(setting == shown);
    }
}

// Must run once for each set, as ShowSetting() sees to. A second run would append the same slots
// again.
void CarView::BuildSetting(GarageVisual garageVisual, Node3D& root) {
    switch (garageVisual) {
        case GarageVisual::PlayerGarage:
            BuildGarageRoom(root);
            break;
        case GarageVisual::CarMarket:
            root.position = kMarketOrigin;
            BuildMarketLot(root);
            for (int i = 0; i < kMarketBays; ++i) {
                Node3D& bay = root.Add<Node3D>(MarketBayPosition(i), Vec3(0, MarketBayYaw(i), 0));
                marketSlots.push_back({&bay, &bay.Add<CarShadow>()});
            }
            break;
        case GarageVisual::CarShow:
            BuildShowHall(root);
            peopleToInstantiate = BuildVisitors();
            for (int i = 0; i < kShowPodiums; ++i) {
                // Both lists are filled in step, so that one index means the same podium in each.
                // The tour counts on this when it visits a car.
                MuseumCarSlot& slot = root.Add<MuseumCarSlot>(PodiumPosition(i), Vec3(0, PodiumYaw(i), 0));
                // Only this top is tilted. Visitors and the tour's viewpoint belong to the slot
                // itself and stay level.
                Node3D& top = slot.Add<Node3D>(kUp * kPodiumHeight, Vec3(kPodiumTilt, 0, 0));
                museumCarSlots.push_back(&slot);
                carShowSlots.push_back({&top, &top.Add<CarShadow>()});
            }
            break;
    }
}

// Goes through every slot, not every car, so that slots left over from a longer list lose their
// shadows. With two cars, slots 0 and 1 are filled and the rest are bare.
void CarView::LoadAdditionalCars(GarageVisual garageVisual, const std::vector<CarPtr>& cars) {
    const bool atMarket = garageVisual == GarageVisual::CarMarket;
    const std::vector<Slot>& slots = atMarket ? marketSlots : carShowSlots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool taken = i < cars.size() && cars[i];
        slots[i].shadow->EnableSprite(taken);
        if (!taken) continue;
        CarModel& model = slots[i].place->Add<CarModel>(cars[i]->carName);
        slots[i].shadow->SetSize(model);
        // At the show the cars keep their models' own paint.
        if (atMarket) model.Repaint(*cars[i]);
        loadedAdditionalCars.push_back(&model);
    }
}

void CarView::ApplyRotation(float /*xRotationDelta*/, float yRotationDelta) {
    // Turning the camera one way looks like turning the car the other way, hence the change of
    // sign. A delta of -4 turns the garage car by 4 degrees of yaw, and the camera elsewhere by
    // -4.
    TurnClockwise(rotateRight ? -yRotationDelta : yRotationDelta);
}

void CarView::TurnClockwise(float degrees) {
    // Null until the first ShowCar().
    if (!rotatedTransform) return;
    rotatedTransform->Turn(-degrees);
    UpdateShadow();
}

void CarView::UpdateShadow() {
    carShadow->SetRotation(carWrap->Euler().y);
}

void CarView::ZoomInCameraToCar(bool instant) {
    MoveCamera(kZoomedFieldOfView, kCloseCameraRotation, instant);
}

void CarView::ZoomOutCameraToCar() {
    MoveCamera(kShowFieldOfView, kWideCameraRotation, false);
    // Set at once while the angle and the field of view glide, which does no harm to the glide
    // since it leaves the position alone.
    camera->position = kCameraPosition;
}

void CarView::MoveCamera(float fieldOfView, Vec3 eulerDegrees, bool instant) {
    // Two moves at once would pull the camera both ways.
    cameraMove.Kill();
    if (instant) {
        camera->fieldOfView = fieldOfView;
        camera->SetEuler(eulerDegrees);
        return;
    }
    cameraMove = Sequence(*this)
                     .Append(camera->TweenFieldOfView(fieldOfView, kZoomSeconds))
                     .Join(camera->TweenEuler(eulerDegrees, kZoomSeconds));
}

void CarView::AppendCameraMove(Sequence& tour, Vec3 to, Vec3 lookAt, float seconds) const {
    tour.Append(camera->TweenWorldPosition(to, seconds).Eased(Ease::Linear))
        .Join(camera->TweenLookAt(lookAt, seconds).Eased(Ease::Linear));
}

void CarView::ShowCarShowAnimation() {
    // The podiums exist only once ShowCar() has shown the hall.
    if (museumCarSlots.empty()) return;
    isRotating = false;
    cameraMove.Complete();
    const std::size_t exhibits = std::min(loadedAdditionalCars.size(), museumCarSlots.size());
    // One exhibit or none starts from the third point, two to seven from the first, and eight or
    // more from the second.
    const Vec3 start = kCarShowCameraPoints[exhibits < 2 ? 2 : exhibits > 7 ? 1 : 0];
    const Vec3 centerStage = mainCar->WorldPosition();
    camera->SetWorldPosition(start);
    camera->LookAt(centerStage);

    carShowSequence.Kill();
    Sequence tour(*this);
    tour.AppendInterval(kTourPauseSeconds);
    const auto visit = [&](Vec3 from, Vec3 sight) {
        AppendCameraMove(tour, from, sight, kTourLegSeconds);
        tour.AppendInterval(kTourPauseSeconds);
    };
    for (std::size_t i = 0; i < exhibits; ++i) {
        MuseumCarSlot& slot = *museumCarSlots[i];
        visit(slot.CameraSlot(), slot.WorldPosition());
        for (int visitor = 0; visitor < 2; ++visitor) {
            // Happens now, while the tour is being put together, so the visitors are there before
            // the camera arrives. The index runs on from show to show and wraps around the
            // figures, of which there must be at least one.
            slot.ShowPeople(peopleToInstantiate[currentPersonIndex++ % peopleToInstantiate.size()]);
        }
    }
    // Too few exhibits make a short tour, so two more stops are added. With one exhibit a round
    // takes 0.5 + 3 * 3.5 + 3 = 14 seconds, as long as with three.
    if (exhibits < 2) {
        visit(kCarShowCameraPoints[0], museumCarSlots[0]->WorldPosition());
        visit(kCarShowCameraPoints[1], centerStage);
    }
    // Ends where the tour began, so that the loop has no jump.
    AppendCameraMove(tour, start, centerStage, kTourLegSeconds);
    carShowSequence = tour.Loops(kForever).OnGameTime();
}

void CarView::HideCarShowAnimation() {
    for (MuseumCarSlot* slot : museumCarSlots) slot->HidePeople();
    carShowSequence.Kill();
}

void CarView::ShowPaintingAnimation(Color paintColor, bool showSpray) {
    if (!rotatedTransform) return;
    paintingSequence.Kill();
    // Finishes a running zoom, since the last leg below takes the camera's present place as its
    // goal.
    cameraMove.Complete();
    isRotating = false;
    if (!sprayParent->mesh) sprayParent->mesh = BuildSprayCan();
    sprayParent->MaterialAt(kSprayLabelSlot) = {.tint = paintColor, .gloss = 0.3f};
    sprayParticle->style.color = paintColor.WithAlpha(0.75f);
    sprayParticle->style.otherColor = paintColor.Lighter(0.25f).WithAlpha(0.55f);
    sprayParent->SetActive(showSpray);

    const Vec3 focus = mainCar->WorldPosition() + kUp;
    // Captures by value, because the tour calls it long after this method has returned.
    const auto burst = [this, showSpray] {
        if (showSpray) SprayBurst();
    };
    // One round lasts 0.5 + 1 + 2 + 3 + 3 + 3 + 0.5 + 3 = 16 seconds, with three bursts. Joined
    // tweens run beside the step before them and add no time.
    Sequence tour(*this);
    tour.AppendInterval(kTourPauseSeconds)
        .Append(rotatedTransform->TweenEuler(Clockwise(-130), 1))
        .AppendCallback(burst);
    AppendCameraMove(tour, kPaintingCameraPoints[0], focus + kLeft, 2);
    tour.Join(camera->TweenFieldOfView(kPaintingFieldOfView, 2));
    AppendCameraMove(tour, kPaintingCameraPoints[1], focus - kLeft, kTourLegSeconds);
    tour.AppendCallback(burst).Append(rotatedTransform->TweenEuler(Clockwise(54), kTourLegSeconds));
    AppendCameraMove(tour, kPaintingCameraPoints[0], focus + kLeft, kTourLegSeconds);
    tour.AppendCallback(burst).AppendInterval(kTourPauseSeconds);
    // The place and the rotation are read here, before anything moves, so the last leg brings
    // camera and car back to where they stood.
    AppendCameraMove(tour, camera->WorldPosition(), focus, kTourLegSeconds);
    tour.Join(rotatedTransform->TweenRotation(rotatedTransform->rotation, kTourLegSeconds))
        .Join(camera->TweenFieldOfView(kGarageFieldOfView, kTourLegSeconds));
    // The tweens turn the car without TurnClockwise(), so the shadow has to be brought along on
    // each update.
    paintingSequence = tour.Loops(kForever).OnGameTime().OnUpdate([this] { UpdateShadow(); });
}

void CarView::SprayBurst() {
    AudioManager::Play("sprayPaint");
    sprayParent->ShakeRotation({0, 0, 5}, 0.5f, 10);
    sprayParticle->Play();
}

// The tour must be dead before the move back begins, or both would drive the camera. The car keeps
// the yaw it had reached and stands still until rotation is started again.
void CarView::HidePaintingAnim() {
    sprayParent->SetActive(false);
    paintingSequence.Kill();
    sprayParticle->Stop();
    sprayParticle->Clear();
    cameraMove.Kill();
    cameraMove = Sequence(*this)
                     .Append(camera->TweenPosition(kCameraPosition, kZoomSeconds))
                     .Join(camera->TweenEuler(kCloseCameraRotation, kZoomSeconds))
                     .Join(camera->TweenFieldOfView(kGarageFieldOfView, kZoomSeconds));
}

}  // namespace torvane
