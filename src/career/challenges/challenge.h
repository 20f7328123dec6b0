// The career as authored: for each level a list of challenges, each with the conditions under which a report counts.
// Reached through Config<MissionsConfig>().
#pragma once

#include "core/hooks/career_hooks.h"
#include "platform/json/config.h"

namespace torvane {

// What a car must be like. Empty texts and zeros mean "any".
struct TradeParameters {
    bool Matches(const CarData& car) const;
    void Fields(JsonArchive& json);
    void Validate(const JsonArchive& json) const;

    std::string specifiedName;
    bool styleSpecified = true;
    CarData::Style style = CarData::Style::Truck;
    bool engineSpecified = false;
    CarData::Engine engine = CarData::Engine::TFSI;
    bool transmissionSpecified = false;
    CarData::Transmission transmission = CarData::Transmission::RWD;
    std::string specifiedColor;
    int specifiedYear = 0;
    int specifiedMaximumMileage = 0;
};

struct BuyParameters : TradeParameters {
    bool Accepts(const BuyProgressParameters& purchase) const;
    void Fields(JsonArchive& json);

    BuySource source = BuySource::Any;
    bool markedWithSpecialOffer = false;
    bool markedWithFairPrice = false;
    bool markedWithGoodDeal = false;
    bool mustBeUnique = false;
    int auctionOnlyPercentBelowMP = 0;
};

struct SellParameters : TradeParameters {
    bool Accepts(const SellProgressParameters& sale) const;
    void Fields(JsonArchive& json);

    bool inFirstTry = false;
    bool mustBeRepainted = false;
    int specifiedMinimumPrice = 0;
    int specifiedMinimumProfit = 0;
    bool mustMatchClientNeedsPerfectly = false;
};

struct GarageParameters {
    GarageAction type = GarageAction::Rent;
    CarData::Style carStyle = CarData::Style::Truck;

    JSON_FIELDS(type, carStyle)
};

struct MonetisationParameters {
    MonetisationAction userAction = MonetisationAction::ClientSpeedUp;

    JSON_FIELDS(userAction)
};

// For repaints and for cars owned.
struct StyleParameters {
    bool styleSpecified = false;
    CarData::Style style = CarData::Style::Truck;

    JSON_FIELDS(styleSpecified, style)
};

struct AdvertisingParameters {
    bool specifiedCampaignType = true;  // Changes only the text.

    JSON_FIELDS(specifiedCampaignType)
};

struct Reward {
    enum class Type { SoftCurrency, PremiumCurrency };

    Type type = Type::SoftCurrency;
    int amount = 0;

    void Fields(JsonArchive& json);
};
JSON_ENUM(Reward::Type, SoftCurrency, PremiumCurrency)

struct Challenge {
    using Type = ChallengeType;

    std::string Description() const;
    // The progress after a report of this challenge's type.
    int Count(int currentAmount, const ProgressParameters& report) const;

    Type type = Type::Buy;
    Reward reward;
    int targetAmount = 0;
    // Only the one that belongs to the type is read.
    BuyParameters buyParameters;
    SellParameters sellParameters;
    GarageParameters garageParameters;
    MonetisationParameters monetisationParameters;
    StyleParameters repaintParameters;
    StyleParameters garageContentParameters{.styleSpecified = true};
    AdvertisingParameters advertisingParameters;

    void Fields(JsonArchive& json);
    void Validate(const JsonArchive& json) const;
};

struct Mission {
    std::vector<Challenge> challenges;

    JSON_FIELDS(challenges)
    void Validate(const JsonArchive& json) const { json.Require(!challenges.empty(), "a level needs a challenge"); }
};

struct MissionsConfig {
    static constexpr const char* kFile = "config/missions.json";

    std::vector<Mission> missions;  // By level, counted from 0.

    JSON_FIELDS(missions)
};

}  // namespace torvane
