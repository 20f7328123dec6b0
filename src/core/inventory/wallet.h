// The player's cash and gems: the only writer of both. Every change is saved at the end of the frame that makes it, so
// that nothing the player was told is theirs, or was told they paid, can be undone by a kill. No operation checks the
// balance: screens do, before they spend. Owned by the inventory.
#pragma once

#include <cstdint>
#include <functional>

#include "core/profile/player_profile.h"
#include "platform/runtime/event.h"
#include "platform/runtime/owner.h"

namespace torvane {

struct PremiumCurrencySpentInfo;

class Wallet : public Owner {
public:
    // How long coins take to fly to the top bar.
    static constexpr float kCoinFlightSeconds = 0.7f;

    // The inventory's wallet.
    static Wallet& Instance();

    // `changed` is called after every change, for saving it.
    Wallet(PlayerProfile& profile, std::function<void()> changed);

    void AddSoftCurrency(int amount);
    // Counts towards the total cash spent, once.
    void SpendSoftCurrency(std::int64_t amount);
    // The top bar only hears of it `withAnim`.
    void AddPremiumCurrency(int amount, bool withAnim = true);
    void SpendPremiumCurrency(const PremiumCurrencySpentInfo& info);
    // The one way to pay out after an effect. The amount shows after the delay, in real time, but belongs to the player
    // at once: closing the screen cannot cancel it, and every save meanwhile includes it.
    void AddSoftCurrencyAfter(float seconds, int amount);
    void AddPremiumCurrencyAfter(float seconds, int amount);

    bool HasPendingCurrency() const { return pendingSoftCurrency != 0 || pendingPremiumCurrency != 0; }
    // Adds what is on its way to a copy of the profile that is being saved.
    void AddPendingCurrency(PlayerProfile& paidOut) const;

    // Raises shopIntroductionDue once each time that the player has run short of cash. It waits for the end of the
    // tutorial, whose lessons the nudge would interrupt.
    void TryShowShopIntroduction();

    Event<std::int64_t> softCurrencyChanged;
    Event<int> premiumCurrencyChanged;
    Event<> shopIntroductionDue;

private:
    // Counted as pending until it is paid.
    void PayAfter(float seconds, int amount, std::int64_t& pending, const std::function<void()>& pay);

    PlayerProfile& profile;
    std::function<void()> changed;
    std::int64_t pendingSoftCurrency = 0;
    std::int64_t pendingPremiumCurrency = 0;
};

}  // namespace torvane
