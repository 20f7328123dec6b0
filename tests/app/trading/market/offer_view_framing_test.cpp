// The single offer's 3D car on the three shapes of phone: as the camera goes round, the whole car stays in the picture,
// and a taller phone shows it as large as a 9:16 one, seeing more above and below instead.
#include <gmock/gmock.h>

#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "platform/scene3d/camera.h"
#include "trading/market/auctions_manager.h"
#include "trading/market/offer_generators.h"
#include "ui/car_view/car_model.h"
#include "ui/car_view/car_view.h"

namespace torvane {
namespace {

// Where the car's box reaches across the picture, in shares of the picture's width from its left side.
struct Span {
    float left = 1, right = 0;
};

Span CarSpan() {
    const Camera& camera = CarView::Instance().ViewCamera();
    const CarModel& model = *CarView::Instance().CurrentModel();
    const Bounds& box = model.LocalBounds();
    Span span;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const std::optional<Vec2> point = camera.WorldToScreen(model.ToWorld(local));
        if (!point) return {-1, 2};
        const float share = (point->x - camera.viewport.x) / camera.viewport.w;
        span = {std::min(span.left, share), std::max(span.right, share)};
    }
    return span;
}

// Over a turn of the camera round the offer's car: the farthest reach to either side, and the widest the car looks.
struct Turn {
    Span reach;
    float widest = 0;
};

Turn WatchTurn(glm::ivec2 windowSize, std::string_view carName) {
    GameDriver game(GameOptions{.windowSize = windowSize});
    game.StartReadyToPlay([](PlayerProfile& profile) { profile.carsPurchased = 5; });
    // A deal with priority leads the list under every order.
    AuctionsManager::Instance().AddAdvertisement(
        Utility::GetSuperDealMarketOffer(Utility::kAnyStyle, Utility::GetCarByName(carName), 0.5f));
    game.Tap("Market");
    game.Tap("offer-0");
    Turn turn;
    for (int step = 0; step < 40; ++step) {
        game.Draw();
        const Span span = CarSpan();
        turn.reach = {std::min(turn.reach.left, span.left), std::max(turn.reach.right, span.right)};
        turn.widest = std::max(turn.widest, span.right - span.left);
        game.Wait(0.5);
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    return turn;
}

TEST(OfferViewFraming, KeepsALongCarWholeAndAsLargeOnATallPhone) {
    for (const char* name : {"Oxley", "Fenna"}) {
        const Turn standard = WatchTurn({540, 960}, name);
        const Turn tall = WatchTurn({540, 1170}, name);
        const Turn wide = WatchTurn({720, 960}, name);
        for (const Turn& turn : {standard, tall, wide}) {
            EXPECT_GT(turn.reach.left, -0.01f) << name;
            EXPECT_LT(turn.reach.right, 1.01f) << name;
        }
        EXPECT_NEAR(tall.widest, standard.widest, 0.02f) << name;
    }
}

}  // namespace
}  // namespace torvane
