/*
 * Offers one spin of a prize wheel per calendar day and a bonus on the seventh day in a row.
 * TryShowDailyReward decides from day marks in the local store and sets daysBefore, and only then
 * can Prepare set the widgets and the starting state. The state moves from Start through Spinning
 * to End and Collected, or begins at End for the bonus, and both buttons obey it. Prizes and
 * panels share their index, so the sector that stops on top also names the prize to grant.
 */
#include "services/daily/daily_reward_window.h"

#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/settings/net_time_manager.h"
#include "platform/runtime/random.h"
#include "platform/storage/local_store.h"
#include "ui/rewards/reward_helper.h"
#include "ui/rewards/reward_window.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr int kDaysBeforeBonus = 6;
// In the order of DailyRewardType.
constexpr std::array kIcons{"icons/cash", "icons/gem", "icons/car"};

const DailySpinData& SpinData() {
    return RemoteConfigManager::Instance().parameters.dailySpinData;
}

}  // namespace

std::string DailyRewardWindow::DayKey(int day) {
    return fmt::format("DAY_FROM_EPOCH_{}", day);
}

DailyRewardWindow::DailyRewardWindow() : layout(BuildDailyRewardLayout(*this)) {
    layout.button->OnClick(*this, [this] { MainButton(); });
    layout.close->OnClick(*this, [this] { CloseButton(); });
}

void DailyRewardWindow::Initialize() {
    Window::Initialize();
    SetRewards(SpinData());
    RemoteConfigManager::Instance().configRefreshed.Subscribe(
        *this, [this](const Parameters& parameters) { SetRewards(parameters.dailySpinData); });
}

void DailyRewardWindow::OnWillShow() {
    Window::OnWillShow();
    for (std::size_t i = 0; i < layout.rays.size(); ++i) KeepTurning(*layout.rays[i], i % 2 == 0 ? 360 : -360, 17);
}

void DailyRewardWindow::KeepTurning(Widget& widget, float degrees, float seconds) {
    // Linear over a full turn, so the loop restarts without a visible jump.
    TweenValue(whileShown, 0.0f, degrees, seconds, [&widget](float angle) { widget.SetRotation(angle); })
        .Eased(Ease::Linear)
        .Loops(kForever);
}

void DailyRewardWindow::SetRewards(const DailySpinData& data) {
    // The shortest list sets the limit: with 6 amounts for 8 panels, the last two keep what they
    // had.
    for (std::size_t i = 0; i < std::min({prizes.size(), data.rewardTypes.size(), data.rewardAmounts.size()}); ++i) {
        prizes[i] = {data.rewardTypes[i], data.rewardAmounts[i]};
        layout.panels[i].icon->SetArt(kIcons.at(static_cast<std::size_t>(prizes[i].type)));
        layout.panels[i].amountText->SetText(fmt::format("x{}", prizes[i].amount));
    }
    layout.weeklyRewardText->SetText(
        fmt::format("<sprite index=0> {}   <sprite index=1> {}", data.weeklyCash, data.weeklyGems));
}

// Counts back from the previous day and stops at the first unmarked one, so marks on the two days
// before and none on the third give 2. The count can reach 7.
int DailyRewardWindow::CountConsecutiveDaysBefore(int day) {
    int count = 0;
    while (count <= kDaysBeforeBonus && LocalStore::Instance().GetInt(DayKey(day - count - 1)) == 1) ++count;
    return count;
}

bool DailyRewardWindow::IsWeeklyBonus() const {
    // More than 6 is possible: a bonus day during the tutorial is marked without cutting the
    // chain, and the next day then counts 7.
    return daysBefore >= kDaysBeforeBonus;
}

bool DailyRewardWindow::TryShowDailyReward() {
    if (UIManager::Instance().CurrentView() != UIManager::View::Map) return false;
    LocalStore& store = LocalStore::Instance();
    const std::optional<int> today = NetTimeManager::Instance().GetDaysSinceEpoch();
    if (!today || store.GetInt(DayKey(*today)) != 0 || IsShown()) return false;
    // Marked before the tutorial check, so a day spent in the tutorial still counts towards the
    // bonus but offers no spin later.
    store.SetInt(DayKey(*today), 1);
    if (IsTutorialRunning()) return false;

    // On day 100 with days 94 to 99 marked, the count is 6 and the bonus is due. The mark of 99 is
    // then cleared, so day 101 counts only day 100.
    daysBefore = CountConsecutiveDaysBefore(*today);
    // Cutting the chain behind today makes today the first day of the next week.
    if (IsWeeklyBonus()) store.SetInt(DayKey(*today - 1), 0);
    Prepare();
    Show();
    return true;
}

void DailyRewardWindow::Prepare() {
    const int daysLeft = kDaysBeforeBonus - daysBefore;
    layout.spinText->SetText(
        fmt::format("Spin {} day{} more\nto win a super reward!", daysLeft, daysLeft >= 2 ? "s" : ""));
    layout.spinText->SetActive(!IsWeeklyBonus());
    layout.titleText->SetText(IsWeeklyBonus() ? "YOUR WEEKLY\nBONUS REWARD!" : "DAILY REWARD!");
    layout.wheelObject->SetActive(!IsWeeklyBonus());
    layout.weeklyBonus->SetActive(IsWeeklyBonus());
    state = IsWeeklyBonus() ? State::End : State::Start;
    layout.button->SetText(IsWeeklyBonus() ? "COLLECT" : "SPIN");
    layout.button->SetInteractable(true);
    // Today is included: with 2 days before it, the first three markers are checked.
    for (int day = 0; day < std::ssize(layout.fullDays); ++day) layout.fullDays[day]->SetActive(daysBefore >= day);
    layout.wheel->SetRotation(0);
    for (const DailyRewardLayout::Slot& slot : layout.panels) {
        slot.glow->SetActive(false);
        slot.icon->SetScale(1);
    }
}

void DailyRewardWindow::MainButton() {
    if (state != State::Start && state != State::End) return;
    layout.button->SetInteractable(false);
    state == State::Start ? Spin() : Collect();
    AudioManager::Play("click");
}

void DailyRewardWindow::CloseButton() {
    // After the draw, closing collects the prize; during the spin it does nothing, as MainButton
    // ignores that state.
    if (state != State::Start) return MainButton();
    Hide();
    AudioManager::Play("click");
}

void DailyRewardWindow::Spin() {
    state = State::Spinning;
    After(0.5f, [] { AudioManager::Play("wheel"); });
    // Three to four full turns, so every sector can end on top. A turn to 1200 with a rebound of
    // -15 rests at 1185, which is 105 degrees past three turns.
    const float angle = Rng().Range(1080.0f, 1440.0f);
    const float rebound = Rng().Range(-20.0f, -10.0f);
    Sequence(*this)
        .Append(layout.wheel->TweenRotation(angle, 3).Eased(Ease::InOutCubic))
        .Append(layout.wheel->TweenRotation(angle + rebound, 0.7f).Eased(Ease::OutBounce))
        .OnComplete([this] { SetEndState(); });
}

void DailyRewardWindow::SetEndState() {
    state = State::End;
    layout.button->SetText("COLLECT");
    layout.button->SetInteractable(true);
    // Reads the winner from where the icons stand, the smallest y being the one at the pin. With
    // the wheel at 105 degrees, sector 6 stands at 270 + 105 = 375, only 15 from the top, and
    // wins.
    const auto* highest =
        std::ranges::min_element(layout.panels, {}, [](const auto& slot) { return slot.icon->CanvasCenter().y; });
    drawnIndex = highest - layout.panels.begin();
    highest->icon->TweenScale(1.2f, 0.5f);
    highest->glow->SetActive(true);
    KeepTurning(*highest->glow, 360, 2);
}

void DailyRewardWindow::Collect() {
    // Set first, so that another click in the 0.8 seconds before hiding cannot grant the prize
    // again.
    state = State::Collected;
    After(0.8f, [this] { Hide(); });
    Grant();
    // Today is marked as taken already, so a prize that is not on disk now would be lost for good.
    InventoryManager::SaveProfile();
}

void DailyRewardWindow::Grant() {
    if (IsWeeklyBonus()) {
        if (SpinData().weeklyCash > 0) RewardHelper::AddSoftCurrency(SpinData().weeklyCash, *layout.weeklyBonus);
        if (SpinData().weeklyGems > 0) RewardHelper::AddPremiumCurrency(SpinData().weeklyGems, *layout.weeklyBonus);
        return;
    }
    const Prize prize = prizes[drawnIndex];
    Widget& icon = *layout.panels[drawnIndex].icon;
    switch (prize.type) {
        case DailyRewardType::SoftCurrency:
            return RewardHelper::AddSoftCurrency(prize.amount, icon);
        case DailyRewardType::PremiumCurrency:
            return RewardHelper::AddPremiumCurrency(prize.amount, icon);
        case DailyRewardType::Car:
            return RewardWindow::Instance().CreateCarPanel().ShowCarReward(
                InventoryManager::Instance().GetAndBuyCarTutorialReward());
    }
}

}  // namespace torvane
