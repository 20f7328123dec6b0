/*
 * Plays the trading game as people of different habits would, against the game's own rules and
 * with game time spent on each thing a person does. A strategy buys at the market, in town or at
 * auctions, then either bargains with a client through Offer or sells at once through QuickSell.
 * The strategies share the player's profile and the managers that the constructor adds, so rounds
 * of different kinds can follow each other. Challenges steer what is bought and asked, but their
 * rewards are claimed only when PursueCareer is called.
 */
#include "support/trader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "career/challenges/missions_manager.h"
#include "core/analytics/report_records.h"
#include "core/cars/car_generators.h"
#include "core/cars/cars_config.h"
#include "core/economy/economy_manager.h"
#include "core/remote/remote_config_fetcher.h"
#include "map/haggling/haggle.h"
#include "map/haggling/haggling_config.h"
#include "platform/json/config.h"
#include "platform/runtime/random.h"
#include "trading/advertising/advertising_config.h"
#include "trading/advertising/advertising_manager.h"
#include "trading/bidding/bidding.h"
#include "trading/clients/bartering_config.h"
#include "trading/clients/bartering_manager.h"
#include "trading/garage/garage_car_list_panel.h"
#include "trading/market/auctions_config.h"
#include "trading/market/auctions_manager.h"
#include "trading/repaint/repaint_prices.h"
#include "trading/selling/offer_rules.h"

namespace torvane {
namespace {

using OfferType = AdvertisementData::AdvertisementType;

// What a person needs for each thing, in seconds.
constexpr double kBrowsing = 10, kPurchase = 5, kLookAtCar = 3, kHaggleTry = 4, kOffer = 6;
constexpr int kCarsLookedAtInTown = 4;
// From the end of an auction to its car sold in the garage and the market shown again, for the quickest fingers: the
// purchase blocks input for 0.7 s, the quick-sell button slides out, and a handful of taps at a frame each.
constexpr double kQuickRound = 1.5;
constexpr int kFramesASecond = 60;
constexpr float kBargain = 0.92f;      // Of the market value.
constexpr float kHopedMarkup = 1.15f;  // What a client can be expected to pay.
constexpr float kBoldestMarkup = 1.4f;

PlayerProfile& Player() {
    return InventoryManager::Profile();
}

int Share(float share, const CarData& car) {
    return static_cast<int>(share * static_cast<float>(car.MarketValue()));
}

// The least that a sale must bring to count; nothing when that car cannot be expected to.
std::optional<int> PriceThatCounts(const Challenge& challenge, const CarData& car, int paid) {
    const SellParameters& terms = challenge.sellParameters;
    if (challenge.type != ChallengeType::Sell || !terms.Matches(car)) return {};
    // The stricter of the two demands wins: a car bought for 1,000 with a minimum profit of 300
    // and a minimum price of 1,200 must bring 1,300. At a market value of 1,200 that can be hoped
    // for, as 1.15 times the value is about 1,380; at 1,100 it cannot. Terms that name neither
    // demand give 0, which still counts as a price.
    const int price = std::max(terms.specifiedMinimumPrice,
                               terms.specifiedMinimumProfit > 0 ? paid + terms.specifiedMinimumProfit : 0);
    return price <= Share(kHopedMarkup, car) ? std::optional(price) : std::nullopt;
}

bool Fits(const StyleParameters& terms, const CarData& car) {
    return !terms.styleSpecified || terms.style == car.style;
}

// For a repaint the style alone decides. Types other than repaint and sale come out false, because
// PriceThatCounts returns nothing for them.
bool Serves(const Challenge& challenge, const CarData& car, int paid) {
    return challenge.type == ChallengeType::RepaintCar ? Fits(challenge.repaintParameters, car)
                                                       : PriceThatCounts(challenge, car, paid).has_value();
}

bool IsNeeded(const AdvertisementPtr& offer) {
    const CarData& car = *offer->carData;
    const BuySource source = offer->advertisementType == OfferType::Map ? BuySource::Map : BuySource::Market;
    return std::ranges::any_of(Trader::OpenChallenges(), [&](const Challenge* challenge) {
        // Asked before the price is compared with the value, so a purchase that a challenge
        // demands may cost more than the car is worth.
        if (challenge->type == ChallengeType::Buy) return challenge->buyParameters.Accepts({source, offer});
        if (offer->price > car.MarketValue()) return false;
        if (challenge->type == ChallengeType::GarageContent) return Fits(challenge->garageContentParameters, car);
        // One suitable car is enough: a further one is not needed while an owned car could already
        // serve the same challenge.
        return Serves(*challenge, car, offer->price) && std::ranges::none_of(Player().cars, [&](const CarPtr& owned) {
                   return Serves(*challenge, *owned, owned->paidValue);
               });
    });
}

bool IsWanted(const AdvertisementPtr& offer) {
    if (offer->price > Player().softCurrency) return false;
    const CarData& car = *offer->carData;
    // A needed car passes even when its garage is full, since MakeRoomFor may still add a slot. A
    // mere bargain, such as a car worth 10,000 for 9,200 or less, has to find an empty slot.
    return IsNeeded(offer) || (offer->price <= Share(kBargain, car) && Garages::Instance().HasEmptySlot(car.style));
}

// Weighs the shown chance against what the car would fetch from a later client.
int BestPrice(const ClientData& client, const CarData& car) {
    const BarteringConfig& config = Config<BarteringConfig>();
    int lowest = 0;
    // Takes the highest of the challenges' least prices, so that one sale counts for each
    // challenge that this car can serve.
    for (const Challenge* challenge : Trader::OpenChallenges())
        lowest = std::max(lowest, PriceThatCounts(*challenge, car, car.paidValue).value_or(0));
    // What the car is reckoned to be worth if this offer is refused: its full value while the
    // client will hear another offer, three quarters of it when this is the last.
    const int fallback = Share(client.refusals + 1 < ClientData::kMaxOffers ? 1 : 0.75f, car);
    int best = std::max(lowest, car.MarketValue());
    float bestGain = 0;
    // Tries prices in steps of a twentieth of the value and keeps the best expected gain over the
    // fallback. For a car worth 10,000 at a first offer, 11,000 with a chance of 0.8 gains 800,
    // but 12,000 with a chance of 0.5 gains 1,000 and is preferred. If no price gains anything,
    // the starting price stands.
    for (int price = best; price <= Share(kBoldestMarkup, car); price += Share(0.05f, car)) {
        const float gain = config.Algorithm().GetBuyChance(client, car, price) * static_cast<float>(price - fallback);
        if (gain <= bestGain) continue;
        bestGain = gain;
        best = price;
    }
    return best;
}

// Without gems at the start, PayGems refuses whatever has a price until some have been earned, for
// instance by a challenge's reward.
void GiveFirstGifts(PlayerProfile& profile) {
    profile.softCurrency += 5'000;
    profile.premiumCurrency = 0;
    profile.uniqueClientTutorialIntroduced = true;
    for (int i = 0; i < 3; ++i) profile.cars.push_back(Utility::GetRandomCarOfStyle(CarData::Style::Truck, false));
}

}  // namespace

Trader::Trader(std::uint64_t seed) : game(GiveFirstGifts) {
    // Seeded before the managers are added, so that what they draw at random repeats with the same
    // seed.
    Rng().Seed(seed);
    ConnectHooks<CareerHooks>(game.Root().Add<MissionsManager>());
    game.Root().Add<BarteringManager>();
    game.Root().Add<AdvertisingManager>();
    game.Root().Add<AuctionsManager>();
    // The tuning that the remote settings ship with, as the game asks for it once it has started.
    RemoteConfigFetcher::Instance().RefreshConfig();
    Wait(1);
}

// Challenges and statuses are matched by index. The pointers lead into the manager's own list, so
// they must not be kept once that list changes.
std::vector<const Challenge*> Trader::OpenChallenges() {
    std::vector<const Challenge*> open;
    const std::span<const Challenge> challenges = MissionsManager::CurrentChallenges();
    for (std::size_t i = 0; i < challenges.size(); ++i) {
        if (!MissionsManager::ChallengeStatuses()[i].isCompleted) open.push_back(&challenges[i]);
    }
    return open;
}

void Trader::Wait(double seconds) {
    constexpr double kFrame = 0.1;  // The longest that the game clock takes whole.
    // Rounds to whole frames, while secondsPlayed takes the exact figure: a wait of 2.47 seconds
    // runs 25 frames, or 2.5 seconds of game time.
    for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) game.runtime.RunFrame(kFrame);
    secondsPlayed += seconds;
}

void Trader::TradeWell() {
    ShopAtMarket();
    ShopInTown();
    const ClientPtr client = NextClient();
    CarPtr best;
    // A car must match by more than half to be offered at all; among equal matches the first in
    // the garage stays.
    float bestMatch = 0.5f;
    for (const CarPtr& car : Player().cars) {
        const float match = Utility::GetMatchRate(*car, *client);
        if (car->isPainting || match <= bestMatch) continue;
        bestMatch = match;
        best = car;
    }
    // With nothing fitting to offer, the client is sent away unsold. Otherwise BestPrice is worked
    // out anew for every offer, because each refusal changes its fallback.
    if (!best) return BarteringManager::Instance().ResetClient(0, false, false);
    while (!Offer(*client, best, BestPrice(*client, *best))) continue;
}

void Trader::TradeBlindly() {
    Wait(kBrowsing);
    Advertisements offers = AuctionsManager::Instance().CurrentAdvertisements();
    Rng().Shuffle(offers);
    // The list has been shuffled, and the loop stops after one purchase, so this buys one random
    // car that the player can pay for and house.
    for (const AdvertisementPtr& offer : offers) {
        if (offer->advertisementType != OfferType::BuyNow || offer->IsSold()) continue;
        if (offer->price > Player().softCurrency || !game.Inventory().garages.HasEmptySlot(offer->carData->style))
            continue;
        BuyAtMarket(offer);
        break;
    }
    const ClientPtr client = NextClient();
    // Takes the first car of the requested style, with no look at how well it matches otherwise.
    const auto found = std::ranges::find(Player().cars, client->requestedCar->style, &CarData::style);
    if (found == Player().cars.end()) return BarteringManager::Instance().ResetClient(0, false, false);
    // Asks for the whole budget, and lets the slider drop its tenth after each refusal.
    const CarPtr car = *found;
    // A budget of 10,000 leads to offers of 10,000, 9,000 and 8,100. Offer limits only its own
    // copy of the price, so the steps go on from the unlimited figure, and the loop ends at the
    // latest when the client has had enough refusals.
    for (int price = client->budget; !Offer(*client, car, price);) price -= price / 10;
}

void Trader::TradeGreedily() {
    ShopAtMarket();
    ShopInTown();
    const ClientPtr client = NextClient();
    if (Player().cars.empty() || client->isUnique) return BarteringManager::Instance().ResetClient(0, false, false);
    // The car of least value goes for the highest price that the slider allows: Offer cuts the
    // huge number below down to its upper bound.
    const CarPtr car = std::ranges::min(Player().cars, {}, &CarData::MarketValue);
    while (!Offer(*client, car, std::numeric_limits<int>::max())) continue;
}

void Trader::TradeWithQuickFingers(int tapsASecond) {
    Advertisements offers = AuctionsManager::Instance().CurrentAdvertisements();
    for (const AdvertisementPtr& offer : offers) {
        if (offer->advertisementType != OfferType::Auction) continue;
        // Buying takes game time, in which the market can change. Once an offer from the copied
        // list is no longer there, the rest of the copy is taken to be out of date.
        if (std::ranges::count(AuctionsManager::Instance().CurrentAdvertisements(), offer) == 0) break;
        if (!game.Inventory().garages.HasEmptySlot(offer->carData->style)) continue;
        // Drumming is the same every time, so a player knows beforehand where it ends.
        const auto [price, seconds] = Drum(*offer, tapsASecond);
        // Drum only works out the result and spends no game time, so an auction passed over here
        // costs the player nothing. The time is charged in BuyDrummed.
        if (price > Share(kBargain, *offer->carData) || price > Player().softCurrency) continue;
        BuyDrummed(offer, price, seconds);
        Wait(kPurchase);
    }
    TradeWell();
}

void Trader::DrumAndQuickSell(int tapsASecond) {
    Wait(kLookAtCar);
    Advertisements offers = AuctionsManager::Instance().CurrentAdvertisements();
    for (const AdvertisementPtr& offer : offers) {
        if (offer->advertisementType != OfferType::Auction) continue;
        if (!game.Inventory().garages.HasEmptySlot(offer->carData->style)) continue;
        const auto [price, seconds] = Drum(*offer, tapsASecond);
        // Unlike TradeWithQuickFingers, this compares the price with the purse alone and not with
        // the car's worth. The first auction that can be paid for ends the round.
        if (price > Player().softCurrency) continue;
        BuyDrummed(offer, price, seconds);
        Wait(kQuickRound);
        return QuickSell(offer->carData);
    }
}

void Trader::HaggleAndQuickSell() {
    Wait(kLookAtCar);
    const CarPtr car = Utility::GetRandomCar(false);
    const std::optional<int> price = Haggled(*car);
    // A car is taken only if selling it at once brings more than it cost. The time spent haggling
    // has passed either way.
    if (!price || *price >= QuickSellPrice(car->MarketValue()) || *price > Player().softCurrency) return;
    if (!game.Inventory().garages.HasEmptySlot(car->style)) return;
    car->paidValue = *price;
    game.Inventory().BuyCarFromMap(car, 0);
    Wait(kQuickRound);
    QuickSell(car);
}

void Trader::RefreshAndQuickSell() {
    game.Inventory().wallet.SpendSoftCurrency(EconomyManager::Data().auctionsSpeedUpSoftCurrencyPrice);
    AuctionsManager::Instance().SpeedUpNewAuctions(true);
    Wait(kBrowsing);
    Advertisements offers = AuctionsManager::Instance().CurrentAdvertisements();
    for (const AdvertisementPtr& offer : offers) {
        if (offer->advertisementType != OfferType::BuyNow || offer->IsSold()) continue;
        // Only offers below the quick-sell price are bought, so each brings a profit. Each car is
        // sold before the next offer is weighed, which lets one empty slot serve several
        // purchases.
        if (offer->price >= QuickSellPrice(offer->carData->MarketValue())) continue;
        if (offer->price > Player().softCurrency || !game.Inventory().garages.HasEmptySlot(offer->carData->style))
            continue;
        BuyAtMarket(offer);
        QuickSell(offer->carData);
    }
}

std::pair<int, double> Trader::Drum(const AdvertisementData& auction, int tapsASecond) const {
    // The panel is gentler with a dealer's first auctions, which it tells by the purchases made.
    const bool isBeginner = Player().carsPurchased <= 1;
    Bidding bidding(auction.price, Config<AuctionsConfig>().priceIncreaseFactor, isBeginner,
                    QuickSellPrice(auction.carData->MarketValue()));
    // Spreads the taps evenly over whole frames, at most one in each. At 7 taps a second, frame 8
    // gives 56 / 60 = 0 and frame 9 gives 63 / 60 = 1, so the first counted tap falls in frame 9
    // and the second in frame 18.
    const auto tapsBy = [&](int frame) { return frame * std::min(tapsASecond, kFramesASecond) / kFramesASecond; };
    // The frame of the first tap starts the clock; in every frame after it, its tap comes before the panel's update.
    int frame = 0;
    for (;; ++frame) {
        if (frame > 0 && tapsBy(frame) > tapsBy(frame - 1)) bidding.Tap();
        // Checked between the tap and the climb, so a bidding that is over is not moved on by
        // another update.
        if (bidding.IsOver()) break;
        bidding.Climb(1.0f / kFramesASecond);
    }
    // Frames count from zero, so one that ends in frame 89 has taken 90 frames, or 1.5 seconds.
    return {bidding.Price(), static_cast<double>(frame + 1) / kFramesASecond};
}

void Trader::BuyDrummed(const AdvertisementPtr& auction, int price, double seconds) {
    Wait(seconds);
    ++Player().auctionsCount;
    // The price paid is kept with the car because challenges with a minimum profit are later
    // reckoned from it.
    auction->carData->paidValue = price;
    game.Inventory().BuyCar(auction, true);
}

void Trader::QuickSell(const CarPtr& car) {
    // The price is fixed by the car's value, without a client, and no sale is reported to the
    // missions from here as Offer does.
    game.Inventory().SellCar(car, QuickSellPrice(car->MarketValue()), true);
    ++Player().quickSells;
}

void Trader::ShopAtMarket() {
    Wait(kBrowsing);
    AuctionsManager& market = AuctionsManager::Instance();
    Advertisements offers = market.CurrentAdvertisements();
    // The lowest price difference comes first, so the money goes there before it runs out; equal
    // ones keep the market's order.
    std::ranges::stable_sort(offers, {}, &AdvertisementData::priceDifference);
    for (const AdvertisementPtr& offer : offers) {
        if (offer->advertisementType != OfferType::BuyNow || offer->IsSold()) continue;
        if (std::ranges::count(market.CurrentAdvertisements(), offer) == 0) return;
        // The wish is checked first because MakeRoomFor may spend money on a new slot.
        if (IsWanted(offer) && MakeRoomFor(*offer->carData, offer->price)) BuyAtMarket(offer);
    }
}

void Trader::BuyAtMarket(const AdvertisementPtr& offer) {
    offer->carData->paidValue = offer->price;
    game.Inventory().BuyCar(offer, true);
    Wait(kPurchase);
}

void Trader::ShopInTown() {
    // Wraps each car seen in town as an offer, so that IsWanted judges it by the same rules as the
    // market's.
    const auto offer = std::make_shared<AdvertisementData>();
    offer->advertisementType = OfferType::Map;
    for (int looks = 0;; ++looks) {
        if (looks == kCarsLookedAtInTown) return;
        Wait(kLookAtCar);
        offer->carData = Utility::GetRandomCar(false);
        // An estimate for the decision to haggle; the price paid is the one that Haggled returns.
        offer->price = Share(kBargain, *offer->carData);
        if (IsWanted(offer)) break;
    }
    const CarPtr car = offer->carData;
    // Room is made before the haggling, so a slot bought here stays even if the talks fail.
    if (!MakeRoomFor(*car, offer->price)) return;
    const std::optional<int> price = Haggled(*car);
    // The haggled price can lie above the estimate, and a new slot may have been paid for
    // meanwhile, so the purse is checked again.
    if (!price || *price > Player().softCurrency) return;
    car->paidValue = *price;
    game.Inventory().BuyCarFromMap(car, 0);
    Wait(kPurchase);
}

std::optional<int> Trader::Haggled(const CarData& car) {
    Haggle haggle(Config<HagglingConfig>(), car.MarketValue(), false);
    Haggle::Answer answer{};
    // Every try costs its time, and a counter-offer always leads to another. Only a refusal leaves
    // without a price.
    do {
        Wait(kHaggleTry);
        haggle.StartTry();
        answer = haggle.Decide();
    } while (answer == Haggle::Answer::CounterOffer);
    if (answer == Haggle::Answer::Refusal) return {};
    return haggle.ClientsPrice();
}

bool Trader::MakeRoomFor(const CarData& car, int price) {
    GarageData& garage = *Player().GetGarageData(car.style);
    if (!garage.isUnlocked) return false;
    if (game.Inventory().garages.HasEmptySlot(car.style)) return true;
    // The purse must hold the car's price and four times the slot's: for a car at 5,000 and a slot
    // at 1,000 that is 9,000, which leaves at least 3,000 after both are paid.
    const int slotPrice = Utility::GetSlotPrice(garage);
    // A slot is for good, so it has to be small change.
    if (price + 4 * slotPrice > Player().softCurrency) return false;
    game.Inventory().wallet.SpendSoftCurrency(slotPrice);
    game.Inventory().garages.AddGarageSlot(garage, {});
    return true;
}

ClientPtr Trader::NextClient() {
    while (!BarteringManager::CurrentClient()) Wait(1);
    return BarteringManager::CurrentClient();
}

// Returns true when the client's visit is over, sold or not, and false when another offer may
// follow. If the limit were three offers, the first two refusals would return false and the third
// would close the visit as a failed negotiation.
bool Trader::Offer(ClientData& client, const CarPtr& car, int price) {
    const BarteringConfig& config = Config<BarteringConfig>();
    const OfferBounds bounds = config.GetNegotiationOfferBounds(client.budget);
    // Callers may ask for any price, even the largest integer; only what the slider could show
    // reaches the client.
    price = std::clamp(price, bounds.min, bounds.max);
    Wait(kOffer);
    const bool isSold = config.Algorithm().GetBarterSuccess(client, *car, price);
    if (isSold) {
        SellProgressParameters sale(car, price);
        // The sale's details are read from the client and the car before the car is sold and the
        // client is reset.
        sale.inFirstTry = client.refusals == 0;
        sale.matchesClientNeedsPerfectly = CheckIfNeedsPerfectlyMatched(client, *car);
        MissionsManager::Instance().ReportProgress(ChallengeType::Sell, sale);
        game.Inventory().SellCar(car, price, false);
        Player().negotiationsFailedConsecutively = 0;
    } else if (++client.refusals < ClientData::kMaxOffers) {
        return false;
    } else {
        ++Player().negotiationsFailedConsecutively;
    }
    BarteringManager::Instance().ResetClient(0, isSold, false);
    return true;
}

void Trader::PursueCareer() {
    MissionsManager& missions = MissionsManager::Instance();
    const EconomyData& prices = EconomyManager::Data();
    const AdvertisingConfig::Campaign& campaigns = Config<AdvertisingConfig>().campaign;
    for (const Challenge* challenge : OpenChallenges()) {
        // A sale that demands a repainted car needs the paint first, so it is handled like a
        // repaint challenge.
        if (challenge->type == ChallengeType::RepaintCar || challenge->sellParameters.mustBeRepainted) {
            Repaint(*challenge);
        } else if (challenge->type == ChallengeType::Advertising && PayGems(campaigns.prices.front())) {
            Player().campaignData.PurchaseCampaign(campaigns.campaignDurations.front());
            missions.ReportProgress(challenge->type, AdvertisingProgressParameters());
        } else if (challenge->type == ChallengeType::Monetisation) {
            const MonetisationAction action = challenge->monetisationParameters.userAction;
            if (action == MonetisationAction::ClientSpeedUp) {
                // If the gems do not suffice, nothing happens and the challenge stays open for a
                // later call.
                if (PayGems(prices.clientSpeedUpPremiumCurrencyPrice)) BarteringManager::Instance().SpeedUpClients();
            } else if (PayGems(prices.auctionsSpeedUpPremiumCurrencyPrice)) {
                AuctionsManager::Instance().SpeedUpNewAuctions(true);
                missions.ReportProgress(challenge->type, MonetisationProgressParameters(action));
            }
        }
    }

    const std::span<const Challenge> challenges = MissionsManager::CurrentChallenges();
    const int level = Player().level;
    // Claiming can raise the level, and the list and its indexes belong to the old one, so the
    // loop stops at once when that happens.
    for (int i = 0; i < std::ssize(challenges) && Player().level == level; ++i) {
        const ChallengeStatus status = MissionsManager::ChallengeStatuses()[i];
        if (!status.isCompleted || status.isClaimed) continue;
        const Reward& reward = challenges[i].reward;
        if (reward.type == Reward::Type::SoftCurrency) {
            game.Inventory().wallet.AddSoftCurrency(reward.amount);
        } else {
            game.Inventory().wallet.AddPremiumCurrency(reward.amount);
        }
        // Claimed last, because the reward is a reference into the challenge list, which the claim
        // may change.
        missions.ClaimChallenge(i);
    }
}

void Trader::Repaint(const Challenge& challenge) {
    const ColorData& paint = EconomyManager::Data().colorData.at(CarType::kFactoryColorCount);
    for (const CarPtr& car : Player().cars) {
        const int price = RepaintPrice(car->MarketValue(), paint);
        if (car->isPainting || car->repainted || price > Player().softCurrency) continue;
        // Judged by what was really paid, so a car that could no longer bring a required profit is
        // not painted for a sale.
        if (!Serves(challenge, *car, car->paidValue)) continue;
        game.Inventory().wallet.SpendSoftCurrency(price);
        car->StartPainting(paint, car->GetCarType().availableColors.at(CarType::kFactoryColorCount).name);
        game.Inventory().CheckIfAnyCarIsPainting();
        // Waits out the painting and a second more, so the car is ready on return. At most one car
        // is painted in a call.
        return Wait(paint.paintTimeInSeconds + 1);
    }
}

// Pays in full or not at all, so callers can use it as the condition for what the gems buy.
bool Trader::PayGems(int gems) {
    if (gems > Player().premiumCurrency) return false;
    game.Inventory().wallet.SpendPremiumCurrency({.premiumCurrencyAmount = gems});
    return true;
}

}  // namespace torvane
