// The prices and the seller's decisions in one haggle over a map car. The haggling popup owns it and plays it as a
// chat.
#pragma once

namespace torvane {

struct HagglingConfig;

class Haggle {
public:
    enum class Answer { Refusal, CounterOffer, Acceptance };

    // The player's first haggle ever is countered once and then accepted, whatever the tables say.
    Haggle(const HagglingConfig& config, int marketValue, bool isFirstInteraction);

    // Counts the try and raises the offer.
    void StartTry();
    // By a step, from the second try on.
    void RaiseOffer();
    // The answer to the try that was started last, which also moves the ask. The tables' last try is never countered.
    Answer Decide();
    // The chance that the seller will not walk away from the next try.
    float Outlook() const;

    int CurrentTry() const { return currentTry; }
    int ClientsPrice() const { return currentClientsPrice; }
    int PlayersPrice() const { return currentPlayersPrice; }
    bool IsFirstInteraction() const { return isFirstInteraction; }

private:
    Answer Roll() const;

    const HagglingConfig& config;
    bool isFirstInteraction;
    int currentTry = 0;
    int currentClientsPrice;
    int currentPlayersPrice;
    float priceChangeValue;
};

}  // namespace torvane
