// The pointing hand of the tutorials: `target.Add<HandForTutorial>()` puts its fingertip on the target's centre,
// pointing left. SetPosition moves the fingertip and SetRotation turns the hand about it; where that would cover a text
// or leave the screen, the hand turns to another side by itself. Owned by its parent.
#pragma once

#include "platform/widgets/widget.h"
#include "ui/guide/hand_placement.h"

namespace torvane {

class HandForTutorial : public Widget {
public:
    // Unless told otherwise, it starts to beckon shortly after.
    HandForTutorial();

    void DoNotAnimate() { showDefaultAnimation = false; }
    void ShowTapAnimation();
    // Points down at a button of the bottom bar, from its right or its left.
    void SetPositionForBottomHudAndAnimate(bool isRight);
    // Visits the positions in turn, resting at each.
    void SetMultiPosAnim(const std::vector<Vec2>& positions, float interval);
    void KillHandClickSequence() { handClickSequence.Kill(); }
    void KillHandAnimation() { handSequence.Kill(); }

private:
    void LateUpdate() override;
    void PlayDefaultAnimation();
    void StopAnimations();

    Widget& hand;
    Tween handSequence, handClickSequence, handMultiPosSequence;
    bool showDefaultAnimation = true;
    HandPlacement placement;
};

}  // namespace torvane
