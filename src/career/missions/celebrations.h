// The career's two celebrations. Both are queued popups that UIManager owns, and both close by themselves.
#pragma once

#include "career/missions/missions_layout.h"
#include "platform/runtime/registry.h"
#include "ui/windows/popup_window.h"

namespace torvane {

class LevelUpPanel : public PopupWindow, public Singleton<LevelUpPanel> {
public:
    LevelUpPanel();

    void ShowAndPlayLevelUpSequence(int level);
    void StopAndHide();

private:
    // Plays from here, so that a popup that has to wait its turn is not over before it is seen.
    void OnWillShow() override;
    void Play();

    LevelUpLayout layout;
    Tween sequence;
};

// The banner for the moment when the level's last challenge is completed.
class ChallengesCompletedPopup : public PopupWindow {
public:
    ChallengesCompletedPopup();

private:
    void OnWillShow() override;
    void OnShown() override;
    // A tap plays the rest three times as fast.
    void Update() override;

    ChallengesCompletedLayout layout;
    Tween sequence;
    bool isSkipping = false;
};

}  // namespace torvane
