// Counts the player's deeds towards the current level's challenges, takes claims, and raises the level when all are
// claimed. The main scene owns it.
#pragma once

#include "career/challenges/challenge.h"
#include "core/profile/small_records.h"
#include "platform/runtime/node.h"

namespace torvane {

class MissionsManager : public Component, public Singleton<MissionsManager>, public CareerHooks {
public:
    // Empty once the career has ended.
    static std::span<const Challenge> CurrentChallenges();
    // One for each current challenge.
    static std::vector<ChallengeStatus>& ChallengeStatuses();

    void ReportProgress(ChallengeType challengeType, const ProgressParameters& progressParameters) override;
    // Grants nothing: the caller pays the reward.
    void ClaimChallenge(int index);
    void CreateEmptyChallengeStatuses();
    void InvokeMissionUpdated() const { missionUpdated.Raise(); }

    Event<> missionUpdated;
    // A report has completed the level's last open challenge, outside the tutorial.
    Event<> allChallengesCompleted;

private:
    // Not in Start, since other managers may report from theirs.
    void Awake() override;
    static void CountWhatIsAlreadyThere();
    void LevelUpIfAllClaimed();
};

}  // namespace torvane
