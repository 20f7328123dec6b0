/*
 * Gives images their car pictures, from a cache where it can and otherwise by photographing a
 * model in one shared view. Ordinary cars wait in a queue that a routine serves one per frame;
 * cars marked unique are pictured within the call and kept by name. Photograph clears the view
 * when done, so a car has to be loaded before each picture.
 */
#include "ui/car_view/car_imager.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/log.h"
#include "platform/runtime/scene_tree.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/rendered_picture.h"
#include "platform/widgets/image.h"
#include "ui/car_models/model_catalog.h"
#include "ui/car_view/car_model.h"
#include "ui/car_view/car_shadow.h"
#include "ui/car_view/car_view.h"

namespace torvane {
namespace {

constexpr Rect kSmallPicture{0, 0, 360, 240};
constexpr Rect kLargePicture{0, 0, 840, 560};
// A third of a turn clockwise: the nose points to the lower right.
constexpr float kCarYaw = -120;
constexpr Vec3 kCameraPosition{0, 7, -16};
constexpr float kFieldOfView = 14;
// The share of the picture that a car of ordinary size, or larger, fills. The rest is room for its shadow.
constexpr float kFill = 0.84f;
// Small cars are enlarged no further than this, so that they still look small.
constexpr float kGreatestZoom = 1.25f;

std::string KeyOf(const CarData& car, bool large) {
    return car.SpriteKey() + (large ? "-large" : "");
}

std::string Lowered(std::string text) {
    // std::tolower needs an unsigned char value, as a negative char is outside its range.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Zooms and slides the picture until the model sits in its middle.
void Frame(Camera& camera, CarModel& model) {
    // The camera still holds the previous car's zoom and shift, so both are reset before the model
    // is measured.
    camera.fieldOfView = kFieldOfView;
    camera.lensShift = Vec2(0);
    const Mat4 viewProjection = camera.ViewProjection();
    Bounds covered;
    model.VisitActive([&](const Node3D& node, const Mat4& worldMatrix) {
        const auto* part = dynamic_cast<const MeshNode*>(&node);
        if (!part || !part->mesh) return;
        const Mat4 toClip = viewProjection * worldMatrix;
        for (const MeshVertex& vertex : part->mesh->vertices) {
            const Vec4 clip = toClip * Vec4(vertex.position, 1);
            // Dividing by w gives picture coordinates, where the full width and height each run
            // from -1 to 1.
            covered.Include(Vec3(clip) / clip.w);
        }
    });
    if (covered.IsEmpty()) return;

    // The larger side decides: a model 2.4 across gets 2 * 0.84 / 2.4 = 0.7, and one 1.2 across
    // would get 1.4 but stops at 1.25.
    const float zoom = std::min(kGreatestZoom, 2 * kFill / std::max(covered.Size().x, covered.Size().y));
    // Size in the picture goes with 1 / tan of half the field of view, so dividing the tangent by
    // zoom, not the angle, enlarges by exactly that much.
    camera.fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(kFieldOfView / 2)) / zoom));
    camera.lensShift = Vec2(-covered.Center().x, covered.Center().y) * zoom / 2.0f;
}

}  // namespace

CarImager& CarImager::Instance() {
    return Find() ? *Find() : Scenes().Kept().Add<CarImager>();
}

void CarImager::Awake() {
    // A second instance stops before it makes a view, and SetSprite does nothing without one.
    if (Find() != this) {
        LogWarning("double instance!");
        return;
    }
    carView = &Add<CarView>();
    renderCamera = &carView->Add<Camera>(kCameraPosition);
    renderCamera->LookAt(Vec3(0));
}

void CarImager::SetSprite(Image* carImage, const CarPtr& carData, bool shouldRenderLarge) {
    if (!carImage || !carView) return;
    // Lists recycle their cells: an older request must not arrive late and put the wrong car there.
    std::erase_if(imageRenderQueue, [&](const ImageToSet& waiting) { return waiting.image == carImage; });
    if (!carData || carData->isUnique) {
        carImage->SetSprite(carData ? UniqueCarSprite(carData->carName) : nullptr);
        return;
    }
    if (const auto cached = carImageDatas.find(KeyOf(*carData, shouldRenderLarge)); cached != carImageDatas.end()) {
        cached->second.lastUsage = Time().RealTime();
        carImage->SetSprite(cached->second.sprite);
        return;
    }
    // A recycled cell shows nothing while it waits, rather than its former car.
    carImage->SetSprite(nullptr);
    imageRenderQueue.push_back({carImage, carData, shouldRenderLarge});
    if (!renderLoop.IsRunning()) renderLoop = StartRoutine(RenderLoop());
}

Routine CarImager::RenderLoop() {
    while (!imageRenderQueue.empty()) {
        co_await NextFrame();
        // While the loop waited, images may have gone and SetSprite may have removed requests, so
        // the queue is tested again before front() is used.
        std::erase_if(imageRenderQueue, [](const ImageToSet& waiting) { return !waiting.image; });
        if (imageRenderQueue.empty()) break;
        const ImageToSet request = std::move(imageRenderQueue.front());
        imageRenderQueue.pop_front();
        Serve(request);
    }
}

void CarImager::Serve(const ImageToSet& request) {
    carView->LoadCar(*request.carData);
    carView->CurrentModel()->Repaint(*request.carData);
    const Sprite sprite = Photograph(request.large);
    request.image->SetSprite(sprite);

    // The entry used longest ago makes room before the new one goes in; SetSprite renews lastUsage
    // at each hit.
    if (carImageDatas.size() > maxStoredImages) {
        carImageDatas.erase(
            std::ranges::min_element(carImageDatas, {}, [](const auto& entry) { return entry.second.lastUsage; }));
    }
    // The key is taken now, since the car may have changed colour while it waited.
    carImageDatas.try_emplace(KeyOf(*request.carData, request.large), CarImageData{sprite, Time().RealTime()});
}

Sprite CarImager::UniqueCarSprite(const std::string& carName) {
    const std::string key = Lowered(carName);
    if (const auto made = uniqueCarSprites.find(key); made != uniqueCarSprites.end()) return made->second;

    const std::vector<std::string> models = ModelCatalog::Instance().CarNames();
    // Both names are lowered, so case doesn't matter here. The sitter then takes the catalogue's
    // own spelling, as FindCar compares exactly.
    const auto model = std::ranges::find(models, key, Lowered);
    if (model == models.end()) {
        LogError("missing {} prerendered sprite in CarsConfig!", carName);
        return nullptr;
    }
    CarData sitter;
    sitter.carName = *model;
    carView->LoadCar(sitter);
    // Made large whatever size was asked for, and kept for later calls.
    return uniqueCarSprites[key] = Photograph(true);
}

Sprite CarImager::Photograph(bool large) {
    CarModel& model = *carView->CurrentModel();
    model.SetWorldRotation(FromEuler({0, kCarYaw, 0}));
    carView->Shadow().SetRotation(kCarYaw);
    renderCamera->viewport = large ? kLargePicture : kSmallPicture;
    Frame(*renderCamera, model);
    Sprite sprite = std::make_shared<RenderedPicture>(*renderCamera);
    carView->ClearView();
    return sprite;
}

}  // namespace torvane
