// A scripted player who trades through the managers, with their real rolls, prices and waits but without the screens.
// It starts with the mayor's gifts and no gems, watches no videos and never outtaps an auction.
#pragma once

#include <optional>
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
    // Spends on what the open challenges ask for apart from trade, and claims the completed ones.
    void PursueCareer();

    double MinutesPlayed() const { return secondsPlayed / 60; }
    static std::vector<const Challenge*> OpenChallenges();

private:
    void Wait(double seconds);
    void ShopAtMarket();
    void ShopInTown();
    // Buys a slot if need be. False when the cash does not cover the car and its slot.
    bool MakeRoomFor(const CarData& car, int price);
    void BuyAtMarket(const AdvertisementPtr& offer);
    void Repaint(const Challenge& challenge);
    bool PayGems(int gems);
    ClientPtr NextClient();
    // True when the client has gone, with the car or without.
    bool Offer(ClientData& client, const CarPtr& car, int price);

    CoreGame game;
    double secondsPlayed = 0;
};

}  // namespace torvane
