/*
 * Animates a picture of a hand inside a tiny widget whose position is the fingertip. Beckoning,
 * tapping and sliding move or scale the picture, while a tour moves the widget itself. Each public
 * way to start a motion first calls StopAnimations, so one replaces another. Every LateUpdate then
 * lets the placement adjust the pose.
 */
#include "ui/guide/hand_for_tutorial.h"

#include "platform/widgets/button.h"
#include "ui/guide/hand_pointer.h"

namespace torvane {
namespace {

// How far outside a button a fingertip still points at it.
constexpr float kNearTarget = 12;

}  // namespace

HandForTutorial::HandForTutorial() : hand(AddHandPicture(*this)) {
    Named("tutorial-hand").Size(1, 1).Floating();
    // The delay leaves the creator time to choose another motion; StopAnimations clears the flag,
    // so beckoning does not start on top of it.
    After(0.2f, [this] {
        if (showDefaultAnimation) PlayDefaultAnimation();
    });
}

void HandForTutorial::LateUpdate() {
    // What it points at: the smallest button under the fingertip, in what it was put on. A hand on its tour stays on
    // the stops it was given.
    const auto target = [this]() -> std::optional<Rect> {
        Widget* parent = ParentWidget();
        if (!parent || handMultiPosSequence.IsPlaying()) return std::nullopt;
        const Vec2 tip = CanvasCenter();
        std::optional<Rect> smallest;
        std::vector<Button*> buttons = parent->FindAll<Button>();
        if (auto* own = dynamic_cast<Button*>(parent)) buttons.push_back(own);
        for (const Button* button : buttons) {
            if (!button->IsActiveInHierarchy()) continue;
            const Rect place = button->CanvasRect();
            // The negative inset grows the button by 12 on each side. Of a 200 by 100 card and a
            // 40 by 40 button in it, both under the tip, the button wins with 1600 against 20000.
            if (place.Inset(Insets(-kNearTarget)).Contains(tip) &&
                (!smallest || place.w * place.h < smallest->w * smallest->h))
                smallest = place;
        }
        return smallest;
    };
    placement.Update(*this, hand.GetSize().x, target);
}

void HandForTutorial::PlayDefaultAnimation() {
    handSequence = Sequence(*this)
                       .Append(hand.TweenScale(1.3f, 0.2f).Eased(Ease::InSine))
                       .Append(hand.TweenPosition({20, 0}, 0.7f).Eased(Ease::OutSine))
                       .Append(hand.TweenPosition({0, 0}, 0.7f).Eased(Ease::InOutSine))
                       .Append(hand.TweenScale(1, 0.5f))
                       .Loops(kForever);
}

void HandForTutorial::StopAnimations() {
    DoNotAnimate();
    for (const Tween& animation : {handSequence, handClickSequence, handMultiPosSequence}) animation.Kill();
    // A loop may be killed in mid-slide, and the next one must start with the picture back at the
    // fingertip.
    hand.SetPosition({0, 0});
    hand.SetScale(1);
}

void HandForTutorial::ShowTapAnimation() {
    StopAnimations();
    KillTweens();
    handClickSequence = AnimateHandTapping(hand);
}

void HandForTutorial::SetPositionForBottomHudAndAnimate(bool isRight) {
    StopAnimations();
    // Added to the present position, so the hand has to be placed on the button first.
    SetPosition(Position() + Vec2(40, -60));
    SetRotation(isRight ? -65 : -165);
    handSequence = AnimateHandSliding(hand, 50);
}

void HandForTutorial::SetMultiPosAnim(const std::vector<Vec2>& positions, float interval) {
    StopAnimations();
    if (positions.empty()) return;
    // Starting at the last stop makes the first lap like the later ones: with A, B, C the hand
    // begins at C, glides to A, rests, and goes on to B and C.
    SetPosition(positions.back());
    Sequence tour(*this);
    for (const Vec2 stop : positions) tour.Append(TweenPosition(stop, 0.3f)).AppendInterval(interval);
    handMultiPosSequence = tour.Loops(kForever);
}

}  // namespace torvane
