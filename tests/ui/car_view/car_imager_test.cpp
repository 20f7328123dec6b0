/*
 * Asks the imager for pictures of cars and follows when each arrives, frame by frame. Ordinary
 * cars are drawn later, one to a frame, and kept by look and size; unique cars get a finished
 * picture at once. The tests recognise a picture by the paint in its scene or by the identity of
 * the sprite.
 */
#include "ui/car_view/car_imager.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scene3d/rendered_picture.h"
#include "platform/widgets/image.h"
#include "ui/car_models/model_slots.h"
#include "ui/car_view/sample_cars.h"

namespace torvane {
namespace {

class CarImagerTest : public testing::Test {
protected:
    Image& Ask(const CarPtr& car, bool large = false) {
        Image& image = Scenes().Kept().Add<Image>();
        imager.SetSprite(&image, car, large);
        return image;
    }
    // The extra tenth of a frame keeps a rounding error from losing the last one: two frames are
    // run as 2.1/60 s.
    void RunFrames(int frames) { runtime.RunFor((frames + 0.1) / 60); }

    // The number of the colour in which the picture shows its truck; -1 without a picture.
    static int PaintOf(const Image& image) {
        const auto* picture = dynamic_cast<const RenderedPicture*>(image.GetSprite().get());
        if (!picture) return -1;
        // Finds the item drawn in the paint slot and looks its tint up in the truck's palette, so
        // the number is meaningful for trucks only.
        const auto paint = std::ranges::find(picture->Scene().items, kPaintSlot,
                                             [](const RenderList::Item& item) { return item.part->slot; });
        const std::vector<PaintColor>& colors = SampleCar()->GetCarType().availableColors;
        return static_cast<int>(std::ranges::find(colors, paint->material.tint, &PaintColor::rgb) - colors.begin());
    }

    // Declared before the imager, so that the runtime is there when the instance is first asked
    // for.
    Runtime runtime;
    CarImager& imager = CarImager::Instance();
};

TEST_F(CarImagerTest, PicturesComeOneToAFrameAndThenFromTheCacheBySize) {
    Image& small = Ask(SampleCar(1));
    // This image is gone before its turn. Its request must not use up a frame, or the large
    // picture would miss the second one.
    Ask(SampleCar(2)).Destroy();
    Image& large = Ask(SampleCar(1), true);
    EXPECT_EQ(PaintOf(small), -1);
    RunFrames(1);
    EXPECT_EQ(PaintOf(small), 1);
    EXPECT_EQ(PaintOf(large), -1);
    RunFrames(1);
    ASSERT_EQ(PaintOf(large), 1);

    EXPECT_GT(large.GetSprite()->Size().x, small.GetSprite()->Size().x);
    // No frame runs between asking and comparing, so an equal sprite can only have come from the
    // cache.
    EXPECT_EQ(Ask(SampleCar(1)).GetSprite(), small.GetSprite());
    EXPECT_EQ(Ask(SampleCar(1), true).GetSprite(), large.GetSprite());
}

TEST_F(CarImagerTest, ARecycledImageShowsTheCarThatWasAskedForLast) {
    Ask(SampleCar(0));
    RunFrames(1);
    const CarPtr cached = SampleCar(0);
    const CarPtr uncached = SampleCar(1);
    for (const CarPtr& last : {cached, uncached, SampleUniqueCar()}) {
        // The cell first asks for a fourth colour. Three frames are enough for both requests, so a
        // late result of the first would show here.
        Image& cell = Ask(SampleCar(3));
        imager.SetSprite(&cell, last);
        RunFrames(3);
        ASSERT_TRUE(cell.GetSprite());
        EXPECT_EQ(cell.GetSprite(), Ask(last).GetSprite());
    }
}

TEST_F(CarImagerTest, ACarRepaintedWhileItWaitsIsNotCachedUnderItsOldColour) {
    const CarPtr car = SampleCar(0);
    Ask(car);
    // The request was made in colour 0 but is drawn after the change to colour 2. A picture stored
    // under the old colour would give the next asker 2 instead of 0.
    car->colorKey = SampleCar(2)->colorKey;
    RunFrames(1);
    Image& other = Ask(SampleCar(0));
    RunFrames(1);
    EXPECT_EQ(PaintOf(other), 0);
}

TEST_F(CarImagerTest, TheLongestUnusedPictureGoesOnceTheCacheIsOverItsBound) {
    imager.maxStoredImages = 2;
    // The second 0 makes 1 the longest unused picture, and 3 then pushes 1 out. Three pictures
    // remain with a bound of 2.
    for (int color : {0, 1, 2, 0, 3}) {
        Ask(SampleCar(color));
        RunFrames(2);
    }
    for (int color : {0, 1, 2, 3}) EXPECT_EQ(PaintOf(Ask(SampleCar(color))), color == 1 ? -1 : color);
}

TEST_F(CarImagerTest, UniqueCarsComeAtOnceAndAnUnknownOneIsReported) {
    std::vector<std::string> errors;
    runtime.errorLogged.Subscribe(imager, [&](const std::string& text) { errors.push_back(text); });
    const CarPtr car = SampleUniqueCar();
    Image& image = Ask(car);
    EXPECT_TRUE(image.GetSprite());

    // The image still holds the sprite of the known car, which must be cleared and not left
    // standing.
    car->carName = "../Nothing";
    imager.SetSprite(&image, car);
    EXPECT_FALSE(image.GetSprite());
    EXPECT_EQ(errors, std::vector<std::string>{"missing ../Nothing prerendered sprite in CarsConfig!"});
}

}  // namespace
}  // namespace torvane
