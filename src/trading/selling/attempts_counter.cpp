/*
 * Shows one pill for each try, built once in Awake and rewritten from the client's record by Show.
 */
#include "trading/selling/attempts_counter.h"

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"

namespace torvane {

void AttemptsCounter::Awake() {
    Column(10);
    kit::Caption(*this, "Attempts").Centered();
    for (Label*& value : attemptValues) value = &kit::Pill(*this, {}).FontSize(30).Height(60);
}

void AttemptsCounter::Show(const ClientData& client) {
    for (int attempt = 0; attempt < ClientData::kMaxOffers; ++attempt) {
        // The list of prices can be shorter than the count of refusals, and a zero stands for no
        // price; in both cases the pill shows the try's number instead.
        const bool wasRefused = attempt < client.refusals && attempt < std::ssize(client.offeredPrices) &&
                                client.offeredPrices[attempt] != 0;
        // Once all tries are refused, no pill is next.
        const bool isNext = attempt == client.refusals;
        Label& value = *attemptValues[attempt];
        value.SetText(wasRefused ? Utility::FormatPrice(client.offeredPrices[attempt]) : std::to_string(attempt + 1));
        value.Tint(wasRefused || isNext ? theme::kWhite : theme::kMuted);
        value.Background(wasRefused ? theme::kStop : isNext ? theme::kBrand : theme::kMist, kRound);
    }
}

}  // namespace torvane
