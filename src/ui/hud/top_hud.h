// The top bar: cash, gems and the cars' value, and the buttons to the shop, the statistics, the leaderboards and the
// settings. UIManager owns it.
#pragma once

#include "core/utility/formatting.h"
#include "platform/runtime/registry.h"
#include "ui/hud/hud_layout.h"
#include "ui/rewards/soft_currency_vfx.h"
#include "ui/windows/window.h"

namespace torvane {

class TutorialComponent;

class TopHud : public Window, public Singleton<TopHud> {
public:
    TopHud();

    void ChangeButtonsStates(bool interactable) const;
    void FlipStatsArrow(bool isStatsWindowOpening) const { Flip(layout.stats, isStatsWindowOpening); }
    void FlipMissionsArrow(bool isMissionsWindowOpening) const { Flip(layout.leaderboards, isMissionsWindowOpening); }
    void LaunchStatsTutorial() const;

    SoftCurrencyVFX* softVFX = nullptr;
    SoftCurrencyVFX* premiumVFX = nullptr;

private:
    struct Counter {
        Label* text;
        // The value at the start shows in the first form; every change counts in the second.
        std::string (*firstFormat)(std::int64_t);
        std::string (*format)(std::int64_t);
        std::int64_t lastShown = 0;
        Tween counting;
    };

    static std::string PlainNumber(std::int64_t number) { return std::to_string(number); }

    void Awake() override;
    void CountTo(Counter& counter, std::int64_t value);
    void ShowCarsValue() const;
    // A finished paint job changes a car's value without changing the count of cars.
    Routine FollowCarsValue();
    static void Flip(const TopHudLayout::Opener& opener, bool isOpen);
    // Runs a button's action once the harbour has let go.
    void AfterHarbour(const Action& action);
    static void OpenShop(bool showsCash);
    void LeaderboardsButton();

    TopHudLayout layout;
    Counter cash{layout.cashText, Utility::FormatToThousands, Utility::FormatToThousands};
    Counter gems{layout.gemsText, PlainNumber, Utility::FormatToThousands};
    TutorialComponent& statsTutorialComponent;
};

}  // namespace torvane
