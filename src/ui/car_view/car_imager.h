// Makes every picture of a car from its 3D model, one to a frame, and keeps the latest. Each game has one, made on
// first use.
#pragma once

#include <deque>
#include <map>

#include "core/cars/car_data.h"
#include "platform/graphics/picture.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

class Camera;
class CarView;
class Image;

class CarImager : public Component, public Singleton<CarImager> {
public:
    static CarImager& Instance();

    // Fills the image, now or within a few frames, with a 3:2 picture on a clear ground. Large ones are for popups. A
    // later request for the same image takes the place of an earlier one.
    void SetSprite(Image* carImage, const CarPtr& carData, bool shouldRenderLarge = false);

    std::size_t maxStoredImages = 200;

private:
    struct CarImageData {
        Sprite sprite;
        double lastUsage;
    };
    struct ImageToSet {
        Handle<Image> image;
        CarPtr carData;
        bool large;
    };

    void Awake() override;
    Routine RenderLoop();
    void Serve(const ImageToSet& request);
    Sprite UniqueCarSprite(const std::string& carName);
    // Of the car that is loaded in the private viewer.
    Sprite Photograph(bool large);

    CarView* carView = nullptr;
    Camera* renderCamera = nullptr;
    std::map<std::string, CarImageData> carImageDatas;
    // By lower-case name. These never change colour, so they are made once and kept.
    std::map<std::string, Sprite> uniqueCarSprites;
    std::deque<ImageToSet> imageRenderQueue;
    Task renderLoop;
};

}  // namespace torvane
