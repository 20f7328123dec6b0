/*
 * Keeps the progress of the current level's challenges in the player's profile and moves the
 * player on once every reward is claimed. Challenges come from the config and statuses from the
 * profile, paired by index, so both lists must have the same length; ChallengeStatuses sees to
 * that on each call. A status goes from open to completed, through a report or through what the
 * player already owns, then to claimed by ClaimChallenge. The last claim raises the level and
 * starts a new list.
 */
#include "career/challenges/missions_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/log.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

// Garages, cars and a campaign that the player has at the start of a level count for it.
void CountHoldings(const Challenge& challenge, ChallengeStatus& status) {
    PlayerProfile& profile = InventoryManager::Profile();
    if (challenge.type == ChallengeType::Garage) {
        const GarageData& garage = *profile.GetGarageData(challenge.garageParameters.carStyle);
        // A rented garage fulfils only a Rent challenge, while one that is unlocked and not rented
        // fulfils both kinds.
        if (garage.isRented ? challenge.garageParameters.type == GarageAction::Rent : garage.isUnlocked) {
            status.currentAmount = 1;
            status.isCompleted = true;
        }
    } else if (challenge.type == ChallengeType::GarageContent) {
        const StyleParameters& wanted = challenge.garageContentParameters;
        const int cars =
            wanted.styleSpecified ? profile.GetCarsCountInGarage(wanted.style) : static_cast<int>(profile.cars.size());
        // The count is taken afresh and capped at the target: 5 cars for a target of 3 show as 3.
        // Completion is decided by the caller.
        status.currentAmount = std::min(cars, challenge.targetAmount);
    } else if (challenge.type == ChallengeType::Advertising && profile.campaignData.isActive) {
        // A restart during a campaign must not take back the campaigns counted before.
        status.currentAmount = std::max(status.currentAmount, 1);
    }
}

}  // namespace

std::span<const Challenge> MissionsManager::CurrentChallenges() {
    const std::vector<Mission>& missions = Config<MissionsConfig>().missions;
    const auto level = static_cast<std::size_t>(InventoryManager::Profile().level);
    // Past the last authored level there are no challenges, and the empty span makes every loop
    // here do nothing.
    if (level >= missions.size()) return {};
    return missions[level].challenges;
}

std::vector<ChallengeStatus>& MissionsManager::ChallengeStatuses() {
    std::vector<ChallengeStatus>& statuses = InventoryManager::Profile().challengeStatuses;
    // A save from a version with other challenges may hold more or fewer.
    statuses.resize(CurrentChallenges().size());
    return statuses;
}

void MissionsManager::Awake() {
    CountWhatIsAlreadyThere();
    // Fitting the list may have left nothing to claim.
    LevelUpIfAllClaimed();
}

void MissionsManager::CountWhatIsAlreadyThere() {
    const std::span<const Challenge> challenges = CurrentChallenges();
    std::vector<ChallengeStatus>& statuses = ChallengeStatuses();
    for (std::size_t i = 0; i < challenges.size(); ++i) {
        CountHoldings(challenges[i], statuses[i]);
        // Completion is only ever set here, not withdrawn: a challenge to own 3 cars stays
        // completed after a restart with 2.
        if (statuses[i].currentAmount >= challenges[i].targetAmount) statuses[i].isCompleted = true;
    }
}

void MissionsManager::CreateEmptyChallengeStatuses() {
    // Clearing first matters, because ChallengeStatuses only resizes and would otherwise carry old
    // progress into the new list.
    InventoryManager::Profile().challengeStatuses.clear();
    CountWhatIsAlreadyThere();
    missionUpdated.Raise();
}

void MissionsManager::ReportProgress(ChallengeType challengeType, const ProgressParameters& progressParameters) {
    const std::span<const Challenge> challenges = CurrentChallenges();
    for (std::size_t i = 0; i < challenges.size(); ++i) {
        const Challenge& challenge = challenges[i];
        ChallengeStatus& status = ChallengeStatuses()[i];
        // A completed challenge takes no more reports, so its progress cannot drop again, for
        // instance when cars are sold before the claim.
        if (challenge.type != challengeType || status.isCompleted) continue;
        status.currentAmount = challenge.Count(status.currentAmount, progressParameters);
        status.isCompleted = status.currentAmount >= challenge.targetAmount;
        if (status.isCompleted) AnalyticsManager::Instance().ChallengeCompleted(challenge.Description());
        missionUpdated.Raise();
        // This status was still open before the report, so the test can hold only if this very
        // report completed the level's last challenge. Later reports do not get this far.
        if (std::ranges::all_of(ChallengeStatuses(), &ChallengeStatus::isCompleted)) {
            if (!IsTutorialRunning()) allChallengesCompleted.Raise();
            AnalyticsManager::Instance().LogMissionComplete();
        }
    }
}

void MissionsManager::ClaimChallenge(int index) {
    std::vector<ChallengeStatus>& statuses = ChallengeStatuses();
    if (index < 0 || index >= std::ssize(statuses)) return LogError("Wrong challenge index!");
    if (!statuses[index].isCompleted) return LogError("Mission is not completed yet");
    statuses[index].isClaimed = true;
    // After the level-up below, the list belongs to the next level, so everything concerning this
    // claim has to be done before it.
    AddSaturating(InventoryManager::Profile().lastSessionInfo.challengesDone, 1);
    missionUpdated.Raise();
    LevelUpIfAllClaimed();
}

void MissionsManager::LevelUpIfAllClaimed() {
    std::vector<ChallengeStatus>& statuses = ChallengeStatuses();
    // all_of is true for an empty list, so without the first test the level would rise at each
    // start after the career has ended.
    if (statuses.empty() || !std::ranges::all_of(statuses, &ChallengeStatus::isClaimed)) return;
    // The level-up saves, and that save must not pair the new level with the old level's claims.
    statuses.clear();
    InventoryManager::Profile().IncreasePlayersLevel();
    CreateEmptyChallengeStatuses();
}

}  // namespace torvane
