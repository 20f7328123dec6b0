/*
 * Turns tab presses into view changes, and the state of the game into badges on the bar. A tab's
 * index in the layout is also its View value, so the constructor can bind each button by casting
 * the index. Initialize fills the garage, missions and level displays from the profile, then
 * subscribes so that later changes reach the same methods. Badge counts all pass through
 * SetViewNotification, which ignores a view that has no tab.
 */
#include "ui/hud/bottom_hud.h"

#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "ui/hud/hud_hooks.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

void MapButton::SetCarShowAvailable(bool available) {
    isCarShowAvailable = available;
    UpdateCount();
}

void MapButton::SetAvailableContainers(int count) {
    availableContainers = count;
    UpdateCount();
}

// Both setters store their share and come here, so neither wipes out the other's. With 3
// containers and an available car show the badge reads 4, or 1 while carShowIntroduced is false.
void MapButton::UpdateCount() const {
    const int containers = InventoryManager::Profile().carShowIntroduced ? availableContainers : 0;
    BottomHud::Instance().SetViewNotification(UIManager::View::Map, containers + (isCarShowAvailable ? 1 : 0));
}

BottomHud::BottomHud() : Window({.isVisibleOnActivation = true}), layout(BuildBottomHudLayout(*this)) {
    for (int index = 0; index < std::ssize(layout.tabs); ++index) {
        // Views without a tab keep an empty slot with a null button, so that the index still
        // equals the view.
        if (Button* button = layout.tabs[index].button)
            button->OnClick(*this, [=, this] { ViewButton(static_cast<View>(index)); });
    }
    layout.levelUp->TweenScale(1.2f, 0.5f).Eased(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

void BottomHud::Initialize() {
    Window::Initialize();
    PlayerProfile& profile = InventoryManager::Profile();
    SetViewNotification(View::Garage, static_cast<int>(profile.cars.size()));
    RefreshMissionsBadge();
    ShowLevel();
    InventoryManager::Instance().carsChanged.Subscribe(*this,
                                                       [this](int count) { SetViewNotification(View::Garage, count); });
    profile.LevelUp.Subscribe(*this, [this](int /*level*/) { ShowLevel(); });
}

void BottomHud::ShowLevel() const {
    layout.level->UpdateValue(InventoryManager::Profile().VisibleLevel());
}

void BottomHud::ViewButton(View view) {
    // If the harbour has to ask the player, this press ends here. The callback then runs the whole
    // method again, so CanLeaveView is tested afresh before the view changes.
    if (!UIManager::CanLeaveView() || !Hooks<HarbourLeaveHooks>().TryLeave(Guard([=, this] { ViewButton(view); })))
        return;
    UIManager::Instance().HideCurrentWindow();
    UIManager::Instance().SetView(view, "BottomHud");
    if (view == View::Auctions) Hooks<MarketViewHooks>().ShowList();
    AudioManager::Play("click");
}

void BottomHud::SetSelectedButton(int index) {
    for (int i = 0; i < std::ssize(layout.tabs); ++i) {
        const BottomHudLayout::Tab& tab = layout.tabs[i];
        if (!tab.button) continue;
        // An index that matches no tab, such as -1, clears the highlight everywhere.
        tab.selected->SetActive(i == index);
        if (i == index) tab.icon->PunchScale(0.18f, 0.35f, 6);
    }
}

void BottomHud::SetViewNotification(View view, int count) const {
    if (BottomHudButtonNotification* badge = TabOf(view).badge) badge->SetCount(count);
}

void BottomHud::SetCampaignSecondsLeft(int seconds) const {
    layout.campaignTime->SetActive(seconds > 0);
    layout.campaignTime->SetText(Utility::GetTimeString(seconds));
}

void BottomHud::RefreshMissionsBadge() const {
    const std::vector<ChallengeStatus>& statuses = InventoryManager::Profile().challengeStatuses;
    const auto claimable = std::ranges::count_if(
        statuses, [](const ChallengeStatus& status) { return status.isCompleted && !status.isClaimed; });
    // The arrow replaces the count once every challenge is completed and at least one is
    // unclaimed. With three completed and two unclaimed, the arrow shows and the badge gets 0; if
    // another is still incomplete, the badge shows 2 and the arrow hides. The test for claimable
    // comes first because all_of is true for an empty list.
    const bool isLevelUpPending = claimable > 0 && std::ranges::all_of(statuses, &ChallengeStatus::isCompleted);
    SetViewNotification(View::Missions, isLevelUpPending ? 0 : static_cast<int>(claimable));
    layout.levelUp->SetActive(isLevelUpPending);
}

}  // namespace torvane
