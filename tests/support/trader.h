// A scripted player who trades through the managers, with their real rolls, prices and waits but without the screens.
// It starts with the mayor's gifts and no gems and watches no videos. Only when asked does it drum auctions down, and
// then at a steady number of taps a second, one tap a frame at most.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "career/challenges/challenge.h"
#include "support/core_game.h"

namespace torvane {

class Trader {
public:
    explicit Trader(std::uint64_t seed);

    // Each is one round of buying and one client.
    void TradeWell();
    void TradeBlindly();
    // Buys well, but asks every client the most that the slider allows for the cheapest car.
    void TradeGreedily();
    // Trades well, but first drums down every auction that comes out cheaper than a bargain.
    void TradeWithQuickFingers(int tapsASecond);
    // The same at a tap a frame.
    void TradeWithFastestFingers() { TradeWithQuickFingers(60); }
    // Spends on what the open challenges ask for apart from trade, and claims the completed ones.
    void PursueCareer();

    // Rounds that try to turn taps into cash without a client, each selling its car in the garage at once.
    // Drums down the next auction that fits and can be paid.
    void DrumAndQuickSell(int tapsASecond);
    // Haggles with the owner of a car in town and buys only when the garage pays more.
    void HaggleAndQuickSell();
    // Pays for a new market and takes whatever it offers below what the garage pays.
    void RefreshAndQuickSell();

    double MinutesPlayed() const { return secondsPlayed / 60; }
    static std::vector<const Challenge*> OpenChallenges();

private:
    void Wait(double seconds);
    void ShopAtMarket();
    void ShopInTown();
    // Bargains until the owner accepts, at the price agreed, or walks away.
    std::optional<int> Haggled(const CarData& car);
    // Buys a slot if need be. False when the cash does not cover the car and its slot.
    bool MakeRoomFor(const CarData& car, int price);
    void BuyAtMarket(const AdvertisementPtr& offer);
    // The price that the auction ends at, and the seconds that it takes, as its panel plays it frame by frame.
    std::pair<int, double> Drum(const AdvertisementData& auction, int tapsASecond) const;
    // Buys the auction's car at that price, after the seconds of drumming.
    void BuyDrummed(const AdvertisementPtr& auction, int price, double seconds);
    void QuickSell(const CarPtr& car);
    void Repaint(const Challenge& challenge);
    bool PayGems(int gems);
    ClientPtr NextClient();
    // True when the client has gone, with the car or without.
    bool Offer(ClientData& client, const CarPtr& car, int price);

    CoreGame game;
    double secondsPlayed = 0;
};

}  // namespace torvane
