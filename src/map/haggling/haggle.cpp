/*
 * Opens one haggle with an ask and an offer derived from the market value, then raises the offer
 * on later tries and lets a single roll against the tables decide how the ask moves.
 */
#include "map/haggling/haggle.h"

#include <algorithm>

#include "map/haggling/haggling_config.h"
#include "platform/runtime/random.h"

namespace torvane {

// With a market value of 10000 and five tries, the ask is 11000 and the step 550 to 770. The step
// reads the ask, so that member must stay declared before it.
Haggle::Haggle(const HagglingConfig& config, int marketValue, bool isFirstInteraction)
    : config(config),
      isFirstInteraction(isFirstInteraction),
      currentClientsPrice(static_cast<int>(static_cast<float>(marketValue) * 1.1f)),
      currentPlayersPrice(static_cast<int>(Rng().Range(0.65f, 0.7f) * static_cast<float>(marketValue))),
      priceChangeValue(Rng().Range(0.05f, 0.07f) * static_cast<float>(currentClientsPrice) * 5 /
                       static_cast<float>(config.continueProbability.size())) {}

void Haggle::StartTry() {
    ++currentTry;
    RaiseOffer();
}

void Haggle::RaiseOffer() {
    if (currentTry > 1) currentPlayersPrice += static_cast<int>(priceChangeValue);
}

Haggle::Answer Haggle::Decide() {
    const Answer answer = Roll();
    if (answer == Answer::CounterOffer) currentClientsPrice -= static_cast<int>(priceChangeValue);
    if (answer == Answer::Acceptance) currentClientsPrice = currentPlayersPrice;
    return answer;
}

Haggle::Answer Haggle::Roll() const {
    if (isFirstInteraction) return currentTry == 1 ? Answer::CounterOffer : Answer::Acceptance;
    const int last = static_cast<int>(config.refuseProbability.size()) - 1;
    const int index = std::clamp(currentTry - 1, 0, last);
    const float roll = Rng().Value();
    // One roll serves both tables: with 0.2 and 0.7, a roll of 0.1 refuses, 0.5 counters and 0.9
    // accepts.
    if (roll < config.refuseProbability[index]) return Answer::Refusal;
    return index < last && roll < config.continueProbability[index] ? Answer::CounterOffer : Answer::Acceptance;
}

// Without the minus one of Roll(), the count is the index of the next try.
float Haggle::Outlook() const {
    return 1 - config.refuseProbability[std::min<size_t>(currentTry, config.refuseProbability.size() - 1)];
}

}  // namespace torvane
