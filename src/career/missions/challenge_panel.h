// One row of the career screen: a challenge with its progress, its reward, and a button to go to it or to claim it.
#pragma once

#include "career/challenges/challenge.h"
#include "career/missions/missions_layout.h"
#include "core/profile/small_records.h"

namespace torvane {

class ChallengePanel : public Button {
public:
    explicit ChallengePanel(int index);

    void Show(const Challenge& challenge, const ChallengeStatus& status);
    void Hide() { SetActive(false); }
    Button& ClaimButton() const { return *layout.claim; }

private:
    void ClaimRewardButton();
    void RedirectButton();
    void GoToChallenge(const Challenge& challenge);

    int challengeIndex;
    ChallengeRowLayout layout;
};

}  // namespace torvane
