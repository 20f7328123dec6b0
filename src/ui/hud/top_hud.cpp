/*
 * Keeps the money and the cars' value on the top bar up to date, and sends its buttons to the shop
 * and the windows. Awake shows the profile's amounts at once; later wallet changes count up or
 * down through CountTo. The cars' value is refreshed both on an event and by a routine that runs
 * every second. Button actions go through AfterHarbour, so that the harbour can hold them back
 * until the player agrees to leave.
 */
#include "ui/hud/top_hud.h"

#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "ui/guide/tutorial_component.h"
#include "ui/hud/hud_hooks.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

// The layout must be declared ahead of the counters in the class, because their initialisers read
// its labels.
TopHud::TopHud()
    : Window({.isVisibleOnActivation = true}),
      layout(BuildTopHudLayout(*this)),
      statsTutorialComponent(Add<TutorialComponent>("stats")) {
    softVFX = &Add<SoftCurrencyVFX>("icons/cash", *layout.cashIcon);
    premiumVFX = &Add<SoftCurrencyVFX>("icons/gem", *layout.gemsIcon);
    const auto bind = [this](Button* button, const Action& action) {
        // The lambda copies the action, since the reference it came through is gone by the time of
        // a click.
        button->OnClick(*this, [=, this] { AfterHarbour(action); });
    };
    bind(layout.cashButton, [] { OpenShop(true); });
    bind(layout.gemsButton, [] { OpenShop(false); });
    bind(layout.stats.button, [this] { FlipStatsArrow(Hooks<StatsButtonHooks>().ToggleStats()); });
    bind(layout.settingsButton, [] {
        AudioManager::Play("click");
        Hooks<SettingsButtonHooks>().ShowSettings();
    });
    // This button isn't bound like the others, because closing the leaderboard needs no leave from
    // the harbour. LeaderboardsButton asks only when it is about to open it.
    layout.leaderboards.button->OnClick(*this, [this] { LeaderboardsButton(); });
}

void TopHud::Awake() {
    const PlayerProfile& profile = InventoryManager::Profile();
    // Storing lastShown here gives the first CountTo its starting point; without it the count
    // would begin at 0.
    cash.text->SetText(cash.firstFormat(cash.lastShown = profile.softCurrency));
    gems.text->SetText(gems.firstFormat(gems.lastShown = profile.premiumCurrency));
    ShowCarsValue();
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.wallet.softCurrencyChanged.Subscribe(*this, [this](std::int64_t value) { CountTo(cash, value); });
    inventory.wallet.premiumCurrencyChanged.Subscribe(*this, [this](int value) { CountTo(gems, value); });
    inventory.carsChanged.Subscribe(*this, [this](int /*count*/) { ShowCarsValue(); });
    StartRoutine(FollowCarsValue());
}

Routine TopHud::FollowCarsValue() {
    while (true) {
        co_await RealSeconds(1);
        ShowCarsValue();
    }
}

void TopHud::CountTo(Counter& counter, std::int64_t value) {
    // The new value is stored before the count has run. A change in mid-count therefore starts
    // from the previous target, not from the number on screen.
    const auto from = static_cast<double>(std::exchange(counter.lastShown, value));
    const auto show = [=, text = counter.text, format = counter.format](float t) {
        // Rounding up keeps the steps whole: from 100 to 103, halfway gives 101.5 and shows 102.
        // The last step uses the exact integer, so a large amount can't end on a rounded double.
        const double between = std::ceil(from + t * (static_cast<double>(value) - from));
        text->SetText(format(t < 1 ? std::llround(between) : value));
    };
    // Two running counts would write to the same label in turn, so the old one has to stop first.
    counter.counting.Kill();
    counter.counting = Tween(*this, Wallet::kCoinFlightSeconds, show).Eased(Ease::Linear);
}

void TopHud::ShowCarsValue() const {
    layout.carsValueText->SetText(Utility::FormatPrice(InventoryManager::Profile().GetTotalGarageValue()));
}

void TopHud::ChangeButtonsStates(bool interactable) const {
    for (Button* button : {layout.cashButton, layout.gemsButton, layout.settingsButton, layout.stats.button,
                           layout.leaderboards.button}) {
        button->SetInteractable(interactable);
    }
}

void TopHud::LaunchStatsTutorial() const {
    statsTutorialComponent.RunTutorialStep();
}

void TopHud::Flip(const TopHudLayout::Opener& opener, bool isOpen) {
    opener.image->TweenColor(isOpen ? theme::kGold : theme::kWhite, 0.2f);
    opener.arrow->SetActive(isOpen);
}

void TopHud::AfterHarbour(const Action& action) {
    if (Hooks<HarbourViewHooks>().IsRewardsShown()) return;
    // A refusal keeps a copy of the action for later. If the player leaves, this method runs again
    // from the top, including the test for rewards.
    if (Hooks<HarbourLeaveHooks>().TryLeave(Guard([=, this] { AfterHarbour(action); }))) action();
}

void TopHud::OpenShop(bool showsCash) {
    AudioManager::Play("click");
    UIManager::Instance().SetView(UIManager::View::Shop, "TopHud");
    if (showsCash) Hooks<ShopViewHooks>().SelectCashSection();
}

void TopHud::LeaderboardsButton() {
    if (Hooks<LeaderboardButtonHooks>().IsLeaderboardShown()) return Hooks<LeaderboardButtonHooks>().CloseLeaderboard();
    AfterHarbour([this] {
        Hooks<LeaderboardButtonHooks>().ShowLeaderboard();
        // Asking again after the call lights the arrow only if the leaderboard did open.
        FlipMissionsArrow(Hooks<LeaderboardButtonHooks>().IsLeaderboardShown());
    });
}

}  // namespace torvane
