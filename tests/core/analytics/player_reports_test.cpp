/*
 * Drives the analytics manager on a live runtime and checks the names, values and parameters of
 * the events it sends. The fixture sets up the outside services and the scene objects and then
 * starts a recorder. Each test prepares the player's profile or a car, calls logging methods and
 * reads the recorder back.
 */
#include <gmock/gmock.h>

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/services/outside_services.h"
#include "support/recorded_reports.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayerReportsTest : public testing::Test {
protected:
    PlayerReportsTest() {
        InstallOutsideServices();
        analytics = &Scenes().Kept().Add<AnalyticsManager>();
        Scenes().Kept().Add<InventoryManager>().Initialize();
        reports.emplace();
    }

    // Of the last report with that name.
    std::string Record(const std::string& name) const {
        // The search result is dereferenced unchecked, so an event of that name must have been
        // recorded before.
        return std::ranges::find(reports->all.rbegin(), reports->all.rend(), name, &ReportedEvent::name)->parameters;
    }

    Runtime runtime;
    AnalyticsManager* analytics;
    std::optional<RecordedReports> reports;
};

TEST_F(PlayerReportsTest, ThePlayersStandingComesFirstInARecord) {
    // Levels are stored from zero and reported from one, so 4 goes out as 5.
    InventoryManager::Profile().level = 4;
    InventoryManager::Profile().softCurrency = 5'000'000'000;
    analytics->LogView({"Garage", "Popup"});
    EXPECT_EQ(Record("ISM-view"), R"({"playerLevel":5,"currentSoftCurrency":5000000000,"currentPremiumCurrency":2000,)"
                                  R"("viewName":"Garage","entryPoint":"Popup"})");
}

TEST_F(PlayerReportsTest, ARentedGarageDoesNotCountAsPurchased) {
    InventoryManager::Profile().GetGarageData(CarData::Style::SUV)->isRented = true;
    analytics->LevelUp(4);
    EXPECT_THAT(reports->Values("ISM-level-up"), ElementsAre("4-5"));
    EXPECT_THAT(Record("ISM-level-up"), HasSubstr(R"("sedanGarageIsPurchased":1,"sedanGarageIsRented":0,)"
                                                  R"("suvGarageIsPurchased":0,"suvGarageIsRented":1,)"));
}

TEST_F(PlayerReportsTest, AnOfferOfAFreeCarHasNoRatioAndNeedsAClient) {
    const CarPtr car = Utility::GetRandomCar(false);
    const ClientData client;
    // Without a client nothing is recorded, so this first call leaves no value behind. In the
    // second the car has no paid price to divide by, and the ratio is written as 0.
    analytics->LogCarOffer(car.get(), nullptr, 1, 500, 0.5f, "false");
    analytics->LogCarOffer(car.get(), &client, 2, 500, 0.5f, "true");
    EXPECT_THAT(reports->Values("ISM-car-offer"), ElementsAre("2-true"));
    EXPECT_THAT(Record("ISM-car-offer"), HasSubstr(R"json("success":"true(2)","offerPriceToPaidPrice":0)json"));
    EXPECT_EQ(reports->all.back().name, "af_car_sell");
}

}  // namespace
}  // namespace torvane
