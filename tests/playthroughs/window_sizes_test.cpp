// The career, shop and service screens at the three shapes of window that the game is laid out for, with the longest
// dealership name and the largest amounts that a player can have.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "platform/kit/text_field.h"
#include "platform/widgets/canvas.h"
#include "services/settings/rate_window.h"

namespace torvane {
namespace {

using testing::IsEmpty;

constexpr glm::ivec2 kWindows[] = {{540, 960}, {540, 1170}, {720, 960}};

std::string Describe(glm::ivec2 window) {
    return fmt::format("{}x{}", window.x, window.y);
}

// A name taken by someone else comes back with a number after it.
void StartWealthy(GameDriver& game) {
    game.StartReadyToPlay([](PlayerProfile& profile) {
        profile.level = 12;
        profile.softCurrency = 1'234'567;
        profile.premiumCurrency = 99'999;
        profile.carsSold = 1234;
        profile.totalProfit = 98'765'432;
        profile.customizationData.dealershipName = "Montgomery #12345678";
    });
    game.Wait(1);
}

TEST(WindowSizes, NoTextOfTheCareerShopAndServiceScreensEndsInAnEllipsis) {
    for (const glm::ivec2 window : kWindows) {
        GameDriver game({.windowSize = window});
        StartWealthy(game);
        const auto expectWhole = [&](const std::string& where) {
            game.Wait(1);
            EXPECT_THAT(game.Screen().cutTexts, IsEmpty()) << Describe(window) << ", " << where;
        };
        game.Tap("Career");
        expectWhole("career");
        game.Tap("cash");
        expectWhole("shop, cash");
        game.Tap("GEMS");
        expectWhole("shop, gems");
        game.Tap("stats");
        expectWhole("statistics");
        game.Tap("Charts");
        expectWhole("charts");
        game.Tap("stats");
        game.Tap("leaderboards");
        expectWhole("last session");
        game.Tap("CONTINUE");
        expectWhole("leaderboards");
        game.Tap("leaderboard-own-row");
        expectWhole("dealer profile");
        game.Tap("profile-close");
        game.Tap("settings");
        expectWhole("settings");
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

// The reward tiles grow with the window's width; the cars beside them must not be left as a shorter box.
TEST(WindowSizes, TheWelcomePacksCarsStandAsTallAsItsRewardTiles) {
    for (const glm::ivec2 window : kWindows) {
        GameDriver game({.windowSize = window});
        game.StartReadyToPlay();
        game.Wait(1);
        game.Tap("cash");
        game.Wait(1);
        const auto shown = [](const std::string& name) {
            std::vector<Rect> places;
            for (Widget* widget : Scenes().Root().FindAll<Widget>()) {
                if (widget->Name() == name && widget->IsActiveInHierarchy()) places.push_back(widget->CanvasRect());
            }
            return places;
        };
        const std::vector<Rect> cars = shown("offer-cars"), rewards = shown("offer-reward");
        ASSERT_EQ(cars.size(), 1u) << Describe(window);
        ASSERT_EQ(rewards.size(), 3u) << Describe(window) << ": cash, gems and the logo";
        for (const Rect& reward : rewards) {
            EXPECT_NEAR(cars[0].y, reward.y, 1) << Describe(window);
            EXPECT_NEAR(cars[0].h, reward.h, 1) << Describe(window);
        }
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

// The longest answer that the rate window takes stays in sight as it is typed, inside its card.
TEST(WindowSizes, TheLongestFeedbackStaysWholeInItsCard) {
    const std::string answer =
        "The market refreshes too slowly, and I would love a way to sort the garage by the profit "
        "that each car would make. Also, please let me paint the trucks in two colours. Thanks!";
    ASSERT_LE(answer.size(), 200u);
    for (const glm::ivec2 window : kWindows) {
        GameDriver game({.windowSize = window});
        game.StartReadyToPlay();
        game.Wait(1);
        RateWindow::Instance().ShowRateWindow();
        game.Tap("rate-left");
        game.Tap("rate-feedback");
        game.Type(answer);
        game.Wait(0.5);
        EXPECT_THAT(game.Screen().cutTexts, IsEmpty()) << Describe(window);
        const auto* field = Scenes().Root().FindFirst<TextField>("rate-feedback");
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Text(), answer);
        const Rect place = field->CanvasRect();
        const Rect card = field->ParentWidget()->CanvasRect();
        EXPECT_EQ(place.Intersection(card), place) << Describe(window) << ": the field runs out of its card";
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

}  // namespace
}  // namespace torvane
