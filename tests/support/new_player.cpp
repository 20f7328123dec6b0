/*
 * Plays by polling the screen: each turn of Act waits a moment, notes the texts shown and gives at
 * most one answer. Known buttons come first, then a price slider, then whatever the tutorial's
 * hand points at. PlayUntil repeats such turns until the test's condition holds.
 */
#include "support/new_player.h"

#include <gtest/gtest.h>

#include "career/tutorial/tutorial_fsm.h"
#include "platform/kit/slider.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/guide/hand_pointer.h"

namespace torvane {

NewPlayer::NewPlayer(std::uint64_t seed, glm::ivec2 windowSize)
    : game({.windowSize = windowSize, .runtime = {.seed = seed}}) {
    game.Start();
    game.LogIn();
}

bool NewPlayer::IsInTutorial() {
    return TutorialFSM::Instance().IsTutorialRunning();
}

void NewPlayer::Act() {
    game.Wait(0.25);
    // Texts pile up over the turns for Saw, which therefore misses one that comes and goes between
    // two looks.
    for (const std::string& text : game.Screen().texts) seen.insert(text);
    if (const auto button = FirstOf({"intro", "gdpr-accept", "sheet-accept", "guide-accept"}))
        return game.Tap(button->point);
    const std::vector<TouchTarget> targets = game.Screen().targets;
    const auto slider = std::ranges::find(targets, "slider", &TouchTarget::kind);
    if (slider != targets.end()) return SetPrice(*slider);
    if (const std::optional<Vec2> tip = Fingertip()) game.Tap(*tip);
}

void NewPlayer::PlayUntil(const std::function<bool()>& done, const std::function<void()>& meddle) {
    // The limit ends a stuck tutorial: 3000 turns wait at least 750 seconds of game time. The
    // condition is asked again after meddling, which may have fulfilled it.
    for (int turn = 0; turn < 3000 && !done(); ++turn) {
        if (meddle) meddle();
        if (!done()) Act();
    }
    ASSERT_TRUE(done()) << testing::PrintToString(game.Screen().texts);
}

bool NewPlayer::Saw(std::string_view part) const {
    return std::ranges::any_of(seen, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::optional<TouchTarget> NewPlayer::FirstOf(std::initializer_list<const char*> names) {
    const std::vector<TouchTarget> targets = game.Screen().targets;
    // The order of the targets on the screen decides here, not the order of the names.
    const auto found = std::ranges::find_first_of(targets, names, {}, &TouchTarget::name);
    return found == targets.end() ? std::nullopt : std::optional(*found);
}

std::optional<Vec2> NewPlayer::Fingertip() {
    for (Widget* hand : Scenes().Root().FindAll<Widget>()) {
        const bool isHand = dynamic_cast<HandForTutorial*>(hand) || dynamic_cast<HandPointer*>(hand);
        if (isHand && hand->IsActiveInHierarchy()) return GetCanvas().ToPixels(hand->CanvasCenter());
    }
    return std::nullopt;
}

void NewPlayer::SetPrice(const TouchTarget& slider) {
    Widget& track = TutorialFSM::Instance().stage.barteringSlider->Track();
    if (const auto* dot = track.FindFirst<Widget>("slider-dot")) {
        // Lets go beyond the dot, in the direction of the drag: from 100 to a dot at 200 with an
        // overshoot of 30, the drag ends at 230.
        const Vec2 target = GetCanvas().ToPixels(dot->CanvasCenter());
        return game.Drag(slider.point, target + Vec2(target.x > slider.point.x ? dotOvershoot : -dotOvershoot, 0));
    }
    const Rect rail = track.CanvasRect();
    game.Drag(slider.point, GetCanvas().ToPixels({rail.x + rail.w / 2, rail.Center().y}));
    // The first drag has moved the handle, so it is looked up again before it goes to its final
    // place. On a rail from 40 to 440, a greed of 0.05 means 60.
    if (const auto moved = game.Find(slider.name))
        game.Drag(moved->point, GetCanvas().ToPixels({rail.x + rail.w * greed(), rail.Center().y}));
    if (const auto offer = game.Find("PLACE OFFER")) game.Tap(offer->point);
}

}  // namespace torvane
