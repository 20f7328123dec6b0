#include <gtest/gtest.h>

#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "support/core_game.h"
#include "ui/car_cards/car_card_layout.h"
#include "ui/car_cards/car_list_panel.h"
#include "ui/car_cards/car_specification_parameter.h"
#include "ui/car_cards/client_needs_hooks.h"
#include "ui/car_view/sample_cars.h"

namespace torvane {
namespace {

using enum CarSpecificationParameter::Mark;
using Marks = std::vector<CarSpecificationParameter::Mark>;

struct WaitingClient : Component, ClientNeedsHooks {
    // The three answers stand for engine, transmission and mileage, in that order; style and year
    // have none, because they are judged whatever the client says.
    std::array<bool, 3> InsistedFeatures() const override { return insisted; }
    std::array<bool, 3> insisted{true, true, true};
};

class CarCardTest : public testing::Test {
protected:
    // The body runs after all members are built, so the client already exists when its hooks are
    // connected.
    CarCardTest() { ConnectHooks<ClientNeedsHooks>(client); }

    Marks CurrentMarks() const {
        return {fields.styleParameter->CurrentMark(), fields.engineParameter->CurrentMark(),
                fields.transmissionParameter->CurrentMark(), fields.mileageParameter->CurrentMark(),
                fields.yearParameter->CurrentMark()};
    }

    // The order of these members matters: the client and the panel are added to the game, the
    // layout is built into the panel, and the fields refer to a member of the panel.
    CoreGame game;
    WaitingClient& client = game.Root().Add<WaitingClient>();
    CarListPanel& panel = game.Root().Add<CanvasLayer>().Add<CarListPanel>();
    CarCardLayout layout = BuildCarCard(panel, {.showsPaidValue = true});
    CarSpecifications& fields = panel.carSpecifications;
};

TEST_F(CarCardTest, WritesTheCarAndForgetsTheLastOneWhenItIsReused) {
    const CarPtr unique = SampleUniqueCar();
    panel.Show(unique, 0);
    // Leaves marks on the fields, so that the check for five times None below proves that Show
    // clears them.
    fields.CompareWithOtherCar(*unique);
    EXPECT_EQ(fields.paidValue->Text(), "FREE");
    EXPECT_NE(layout.card->GetColor(), theme::kWhite);

    const CarPtr plain = SampleCar();
    plain->paidValue = 944;
    // Mileage is shown to the nearest ten, 41,277 as 41,280, while the paid value keeps its last
    // digit.
    plain->mileage = 41'277;
    panel.Show(plain, 1);
    EXPECT_EQ(fields.paidValue->Text(), "$944");  // As the purchase showed it.
    EXPECT_EQ(fields.mileageParameter->Text(), "41,280 mi");
    EXPECT_EQ(fields.styleParameter->Text(), "TRUCK");
    EXPECT_EQ(CurrentMarks(), Marks(5, None));
    EXPECT_EQ(layout.card->GetColor(), theme::kWhite);
    for (const Widget* trim : panel.uniqueCarDisplay.objectsToShow) EXPECT_FALSE(trim->IsActive());
}

TEST_F(CarCardTest, MarksOnlyWhatTheClientInsistsOn) {
    const CarPtr car = SampleCar(), request = SampleCar();
    car->mileage = request->mileage = 5000;
    panel.Show(car, 0);
    fields.CompareWithOtherCar(*request);
    EXPECT_EQ(CurrentMarks(), Marks(5, Tick));

    // The request now differs from the car by the least possible step: 4,999 miles against the
    // car's 5,000, and one year newer. Both earn a cross, whereas equal values earned a tick
    // above.
    request->engine = CarData::Engine::V8;
    --request->mileage;
    ++request->yearOfProduction;
    fields.CompareWithOtherCar(*request);
    EXPECT_EQ(CurrentMarks(), (Marks{Tick, Cross, Tick, Cross, Cross}));

    client.insisted = {false, false, false};
    fields.CompareWithOtherCar(*request);
    EXPECT_EQ(CurrentMarks(), (Marks{Tick, None, None, None, Cross}));
}

TEST_F(CarCardTest, ARequestReadsAnyWhereTheClientLeavesTheChoiceOpen) {
    fields.isRequirementsVersion = true;
    client.insisted = {false, true, false};
    panel.Show(SampleCar(), 0);
    EXPECT_EQ(fields.engineParameter->Text(), "ANY");
    EXPECT_EQ(fields.transmissionParameter->Text(), "RWD");
    EXPECT_EQ(fields.mileageParameter->Text(), "ANY");
}

}  // namespace
}  // namespace torvane
