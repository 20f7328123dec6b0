/*
 * Keeps the career screen in step with the player's profile and the current challenges. The
 * constructor builds all rows and perk panels once; later refreshes only fill, show or hide them.
 * Showing the window refreshes everything and then subscribes to changes, so later events reach
 * the same refresh methods. Levels are stored from 0 and shown from 1, and the methods here take
 * the stored number.
 */
#include "career/missions/missions_window.h"

#include "career/challenges/missions_manager.h"
#include "career/missions/celebrations.h"
#include "career/missions/challenge_panel.h"
#include "core/analytics/analytics_manager.h"
#include "core/economy/perks_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "map/customization/customization_manager.h"
#include "map/customization/customization_window.h"
#include "platform/json/json_color.h"

namespace torvane {
namespace {

// Divides the shown level, so the first rank covers only levels 1 to 4, and the second covers 5 to
// 9.
constexpr int kLevelsPerRank = 5;

struct RankData {
    std::string rankName;
    Color rankColor;
    std::string badge;

    JSON_FIELDS(rankName, rankColor, badge)
};

struct RankConfig {
    static constexpr const char* kFile = "config/ranks.json";

    // Ordered from the lowest rank up, as SetLevel uses the position as the rank. The list may not
    // be empty, because SetLevel clamps to its last index, which would then be -1.
    std::vector<RankData> ranks;

    JSON_FIELDS(ranks)
    void Validate(const JsonArchive& json) const { json.Require(!ranks.empty(), "there must be a rank"); }
};

// Ties a field of PerkData to its texts through a member pointer, so one loop can serve all kinds.
// The field holds a fraction; the sign is only for display, as discounts are stored as positive
// numbers.
struct PerkKind {
    float PerkData::*value;
    const char *title, *icon, *valueSign;
};

// The order is that of the panels on screen, and perkPanels[i] belongs to kPerkKinds[i].
constexpr std::array<PerkKind, 4> kPerkKinds{{
    {&PerkData::carsOnAuctionsBooster, "Cars on the market", "icons/car", "+"},
    {&PerkData::carSlotsDiscount, "Slot prices", "icons/slot", "-"},
    {&PerkData::garagesDiscount, "Garage prices", "icons/garage", "-"},
    {&PerkData::auctionBidChanceBooster, "Bidding luck", "icons/gavel", "+"},
}};

// As it is shown to the player.
int RequiredLevel(const PerkKind& kind) {
    // Takes the first match in list order, so the perks have to be listed by rising level. A
    // minimumLevel of 4 gives 5; with no match the result is 0.
    const std::vector<Perk>& perks = Config<PerksConfig>().perks;
    const auto first = std::ranges::find_if(perks, [&](const Perk& perk) { return perk.*kind.value > 0; });
    return first == perks.end() ? 0 : first->minimumLevel + 1;
}

}  // namespace

MissionsWindow::MissionsWindow() : layout(BuildMissionsLayout(*this)) {
    Config<RankConfig>();
    // Grows to the longest mission and never shrinks: missions of 3, 5 and 4 challenges leave five
    // rows.
    for (const Mission& mission : Config<MissionsConfig>().missions) {
        while (challengePanels.size() < mission.challenges.size()) {
            challengePanels.push_back(
                &layout.challenges->Add<ChallengePanel>(static_cast<int>(challengePanels.size())));
        }
    }
    for (const PerkKind& kind : kPerkKinds) perkPanels.push_back(BuildPerkPanel(*layout.perks, kind.title, kind.icon));
    layout.customize->OnClick(*this, [] { CustomizationWindow::Instance().Show(true); });
}

void MissionsWindow::OnWillShow() {
    Window::OnWillShow();
    PlayerProfile& profile = InventoryManager::Profile();
    // Nothing is heard while the window is hidden, so all of it is refreshed on each show. The
    // subscriptions below are also made anew each time, and rely on whileShown having dropped the
    // previous ones.
    RefreshChallengePanels();
    SetLevel(profile.level);
    RefreshLogo();
    layout.list->ScrollTo(0.0f);
    MissionsManager::Instance().missionUpdated.Subscribe(whileShown, [this] { RefreshChallengePanels(); });
    profile.LevelUp.Subscribe(whileShown, [this](int level) { OnLevelUp(level); });
    InventoryManager::Instance().CustomizationChanged.Subscribe(whileShown, [this] { RefreshLogo(); });
}

void MissionsWindow::OnShown() {
    AnalyticsManager::Instance().LogMissionWindowOpen();
}

void MissionsWindow::OnWillHide() {
    Window::OnWillHide();
    // The customization window is opened from this screen and must not stay behind without it.
    CustomizationWindow::Instance().Hide();
}

void MissionsWindow::RefreshChallengePanels() {
    const std::span<const Challenge> challenges = MissionsManager::CurrentChallenges();
    const std::vector<ChallengeStatus>& statuses = MissionsManager::ChallengeStatuses();
    for (std::size_t i = 0; i < challengePanels.size(); ++i) {
        // The statuses run parallel to the challenges, so there must be at least one for each
        // challenge. Rows past the last challenge are hidden.
        i < challenges.size() ? challengePanels[i]->Show(challenges[i], statuses[i]) : challengePanels[i]->Hide();
    }
    const auto completed = static_cast<float>(std::ranges::count_if(statuses, &ChallengeStatus::isCompleted));
    // With no challenges left the bar is full, which also avoids dividing by zero. One completed
    // out of four gives 0.25.
    layout.progressBar->SetValue(challenges.empty() ? 1 : completed / static_cast<float>(challenges.size()));
    layout.missionsCompletedInfo->SetActive(challenges.empty());
    layout.challengesTitle->SetActive(!challenges.empty());
}

void MissionsWindow::RefreshPerks() {
    const PerkData perks = PerksManager::GetCurrentPerkData(InventoryManager::Profile().level);
    for (std::size_t i = 0; i < kPerkKinds.size(); ++i) {
        const PerkKind& kind = kPerkKinds[i];
        const PerkLayout& panel = perkPanels[i];
        const float value = perks.*kind.value;
        // Zero means that the perk is not unlocked yet.
        const bool isActive = value != 0;
        panel.lock->SetActive(!isActive);
        panel.icon->SetColor(Color::White().WithAlpha(isActive ? 1 : 0.4f));
        panel.title->SetColor(isActive ? theme::kInk : theme::kMuted);
        // A value of 0.15 is shown as "+15%" or "-15%". The g format keeps six significant digits,
        // so float noise such as 15.000001 does not appear.
        panel.amount->SetText(isActive ? fmt::format("{}{:g}%", kind.valueSign, value * 100)
                                       : fmt::format("Available on level {}", RequiredLevel(kind)));
        panel.amount->FontSize(isActive ? 34 : 27)
            .Tint(theme::kWhite)
            .Background(isActive ? theme::kGo : theme::kMuted, kRound);
    }
}

void MissionsWindow::SetLevel(int currentLevel) {
    // Widened before adding, so that even the largest int cannot overflow. A stored 4 is shown as
    // 5, and its challenges are titled "Level 6 challenges".
    const std::int64_t shownLevel = std::int64_t{currentLevel} + 1;
    // The challenges are named after the level that they lead to.
    layout.challengesTitle->SetText(fmt::format("Level {} challenges", shownLevel + 1));
    layout.level->SetText(std::to_string(shownLevel));
    const std::vector<RankData>& ranks = Config<RankConfig>().ranks;
    // Levels past the last rank keep it: with three ranks, shown level 40 gives 8, clamped to 2.
    const RankData& rank = ranks[std::clamp<std::int64_t>(shownLevel / kLevelsPerRank, 0, std::ssize(ranks) - 1)];
    layout.rank->Tint(rank.rankColor).SetText(rank.rankName);
    layout.rankBadge->SetArt(rank.badge);
    // Reads the level from the profile and not from currentLevel, so the profile must already hold
    // the new level.
    RefreshPerks();
}

void MissionsWindow::OnLevelUp(int currentLevel) {
    // The panel takes the shown number, hence the + 1. During the tutorial it is skipped, but the
    // steps below still run.
    if (!IsTutorialRunning()) LevelUpPanel::Instance().ShowAndPlayLevelUpSequence(currentLevel + 1);
    SetLevel(currentLevel);
    layout.confetti->Burst(60);
    TryShowRatePopup(currentLevel);
}

void MissionsWindow::TryShowRatePopup(int level) {
    // Tests the stored level: 4, 6 and 8 pass, which the player sees as 5, 7 and 9.
    if (level > 3 && level % 2 == 0 && RemoteConfigManager::Instance().parameters.allowRatePopup &&
        !InventoryManager::Profile().didUserRateApp) {
        Hooks<RateHooks>().ShowRateWindow();
    }
}

void MissionsWindow::RefreshLogo() {
    const CustomizationData& customization = InventoryManager::Profile().customizationData;
    layout.dealershipName->SetText(customization.dealershipName);
    layout.logo->SetSprite(CustomizationManager::Instance().GetPlayerLogoSprite());
}

}  // namespace torvane
