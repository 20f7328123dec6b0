/*
 * Runs the 3D car viewer on simulated time and reads the positions of its nodes, its camera and
 * its sounds. Each showing picks a scene, fills it with cars and starts its slow turn; the show
 * tour and the repaint tour then take over the camera. Much of the checking concerns endings: what
 * a new showing, a hidden tour or a disabled view must leave behind or stop.
 */
#include "ui/car_view/car_view.h"

#include <gtest/gtest.h>

#include "core/cars/cars_config.h"
#include "platform/audio/mixer.h"
#include "platform/runtime/runtime.h"
#include "platform/scene3d/camera.h"
#include "ui/car_view/car_model.h"
#include "ui/car_view/car_shadow.h"
#include "ui/car_view/museum_car_slot.h"
#include "ui/car_view/sample_cars.h"

namespace torvane {
namespace {

using GarageVisual = CarView::GarageVisual;

// The turn from one heading to another as the player sees it: positive is clockwise from above.
float ClockwiseTurn(Quat from, Quat to) {
    // The turn is taken in world space, so a tilt common to both headings cancels out. The sign is
    // reversed because a positive turn about y runs anticlockwise when seen from above.
    return -ToEuler(to * glm::inverse(from)).y;
}

class CarViewTest : public testing::Test {
protected:
    int CountVisitors() {
        int visible = 0;
        for (MuseumCarSlot* slot : view.FindAll<MuseumCarSlot>()) {
            // Only the mesh nodes directly under a slot are counted, and only by their own active
            // flag.
            visible += std::ranges::count_if(slot->Children<MeshNode>(), &Node::IsActive);
        }
        return visible;
    }

    Runtime runtime;
    CarView& view = CarView::Instance();
    Camera& camera = view.ViewCamera();
};

TEST_F(CarViewTest, TheCarTurnsInTheGarageAndTheCameraElsewhereOnGameTime) {
    for (GarageVisual visual : {GarageVisual::CarMarket, GarageVisual::CarShow, GarageVisual::PlayerGarage}) {
        view.ShowCar(SampleCar(), visual);
        const bool inGarage = visual == GarageVisual::PlayerGarage;
        // The cast gives both branches the common base type, without which the conditional could
        // not yield a reference to either node.
        const Node3D& turning = inGarage ? static_cast<Node3D&>(*view.CurrentModel()) : camera;
        const Quat start = turning.WorldRotation();
        Time().SetScale(0);
        runtime.RunFor(1);
        Time().SetScale(1);
        runtime.RunFor(2);
        // Two seconds give 36 degrees, or 18 a second; had the second at time scale 0 counted, it
        // would be 54. The signs differ because a camera going clockwise round a car looks the
        // same as the car turning the other way.
        EXPECT_NEAR(ClockwiseTurn(start, turning.WorldRotation()), inGarage ? -36 : 36, 0.5f);
        EXPECT_NEAR(ClockwiseTurn(view.CurrentModel()->WorldRotation(), view.Shadow().WorldRotation()), 0, 0.01f);

        const Quat beforeDrag = turning.WorldRotation();
        // A sideways drag of 100 turns by 40 degrees at once, with no frame in between, and the
        // vertical part must not alter that.
        view.ApplyRotation(100, -40);
        EXPECT_NEAR(ClockwiseTurn(beforeDrag, turning.WorldRotation()), inGarage ? -40 : 40, 0.01f);
    }
}

TEST_F(CarViewTest, EachShowingReplacesTheModelsAndSurplusCarsAreLeftOut) {
    // More cars than the show has room for: twenty are offered, and twelve models in all is the
    // limit.
    const std::vector<CarPtr> many(20, SampleCar());
    view.ShowCar(SampleCar(), GarageVisual::CarShow, many);
    EXPECT_EQ(view.FindAll<CarModel>().size(), 12u);
    view.ShowCar(SampleCar(), GarageVisual::CarMarket, {SampleCar(1), SampleCar(2)});
    // The shown car and its two neighbours; anything above three would be left from the showing
    // before.
    EXPECT_EQ(view.FindAll<CarModel>().size(), 3u);
    EXPECT_EQ(std::ranges::count_if(view.FindAll<CarShadow>(), &Node::IsActiveInHierarchy), 3);
    view.Disable();
    EXPECT_TRUE(view.FindAll<CarModel>().empty());
    EXPECT_FALSE(camera.IsActive());
}

TEST_F(CarViewTest, TheShowTourVisitsEachExhibitAndComesRound) {
    for (int exhibits : {0, 1, 3, 8}) {
        SCOPED_TRACE(exhibits);
        view.ShowCar(SampleCar(), GarageVisual::CarShow, std::vector<CarPtr>(exhibits, SampleCar()));
        view.ShowCarShowAnimation();
        const Vec3 start = camera.WorldPosition();
        EXPECT_EQ(CountVisitors(), 2 * exhibits);

        // Moves the sampling a quarter second past each arrival, so that the camera is looked at
        // while it rests on a podium and not on the edge of a move.
        runtime.RunFor(0.25);
        for (int i = 0; i < exhibits; ++i) {
            runtime.RunFor(3.5);
            const Vec3 podium = view.FindAll<MuseumCarSlot>()[i]->WorldPosition();
            EXPECT_LT(glm::distance(*camera.WorldToScreen(podium), camera.viewport.Center()), 1);
        }
        // Closes the round. With three exhibits that is 0.25 + 3 × 3.5 + 3.5 = 14.25 s; with one,
        // 0.25 + 3.5 + 10.5 comes to the same.
        runtime.RunFor(exhibits < 2 ? 10.5 : 3.5);
        EXPECT_LT(glm::distance(camera.WorldPosition(), start), 0.01f);
        runtime.RunFor(2);
        EXPECT_GT(glm::distance(camera.WorldPosition(), start), 1);

        view.HideCarShowAnimation();
        EXPECT_EQ(CountVisitors(), 0);
    }
}

TEST_F(CarViewTest, TheRepaintTourSpraysThreeTimesARoundAndEndsWithTheViewer) {
    int sprays = 0;
    GameMixer().clipPlayed.Subscribe(view, [&](const std::string& clip) { sprays += clip == "sprayPaint"; });
    view.ShowCar(SampleCar(), GarageVisual::PlayerGarage);
    const Vec3 start = camera.WorldPosition();
    view.ShowPaintingAnimation(Color::White(), true);
    // One full round and a little more, so the camera is back at its start and the fourth spray is
    // not yet due.
    runtime.RunFor(16.25);
    EXPECT_EQ(sprays, 3);
    EXPECT_LT(glm::distance(camera.WorldPosition(), start), 0.01f);
    EXPECT_EQ(camera.fieldOfView, 42);

    view.ShowPaintingAnimation(Color::White(), false);
    runtime.RunFor(5);
    EXPECT_EQ(camera.fieldOfView, 70);
    view.ShowPaintingAnimation(Color::White(), true);
    view.Disable();
    // Longer than a whole round, so a tour that outlived Disable would have raised the count above
    // three.
    runtime.RunFor(20);
    EXPECT_EQ(sprays, 3);

    // The camera's way back must not spill into the next screen.
    view.HidePaintingAnim();
    view.ShowCar(SampleCar(), GarageVisual::CarMarket);
    runtime.RunFor(1);
    EXPECT_EQ(camera.fieldOfView, 31);
}

TEST_F(CarViewTest, RepaintMendsAnUnknownColourAndSparesClassicsAndUniqueCars) {
    const CarPtr car = SampleCar();
    const PaintColor& first = car->GetCarType().availableColors[0];
    car->colorKey = "Plaid";
    CarModel& model = view.Add<CarModel>(car->carName);
    model.Repaint(*car);
    // Repaint writes to the car as well: the unknown key is replaced by the name of the first
    // colour, so car and model agree afterwards.
    EXPECT_EQ(car->colorKey, first.name);
    EXPECT_EQ(model.MainMaterial().tint, first.rgb);

    CarData classic;
    classic.carName = "Bimble";
    // The list holds copies, so whatever Repaint writes to a car here stays within the loop.
    for (CarData special : {classic, *SampleUniqueCar()}) {
        CarModel& own = view.Add<CarModel>(special.carName);
        const Color paint = own.MainMaterial().tint;
        own.Repaint(special);
        EXPECT_EQ(own.MainMaterial().tint, paint);
    }
}

}  // namespace
}  // namespace torvane
