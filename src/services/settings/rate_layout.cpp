/*
 * Builds the widgets of the rating popup and returns pointers to those that change later. Three
 * cards share the modal's body, above one row with two buttons. The builder leaves the cards
 * active and the buttons without text, so the owner must choose a state before the popup is seen.
 */
#include "services/settings/rate_layout.h"

#include "platform/kit/kit.h"
#include "platform/kit/text_field.h"
#include "ui/guide/story_character.h"

namespace torvane {
namespace {

constexpr int kLongestFeedback = 200;

Widget& BuildContent(Widget& body) {
    // The three contents share one fixed height, so the buttons below keep their place when one
    // replaces another.
    return kit::Card(body, 28, 44).Height(620).Column(28, Align::Stretch, Align::Center);
}

}  // namespace

RateStar::RateStar(float size) : Image(Art("icons/star")) {
    Size(size, size);
}

void RateStar::PlayAnimation(float delay) {
    // A star may still be wobbling from an earlier call; without this the endless shakes would
    // pile up.
    KillTweens();
    SetScale(0);
    TweenScale(1, 0.3f).Delayed(delay);
    ShakeRotation(10, 3, 3).Delayed(delay).Loops(kForever);
}

RateLayout BuildRateLayout(Widget& root) {
    const kit::ModalParts modal = kit::Modal(root, "Your opinion counts", theme::kGold);
    modal.close->SetActive(false);
    RateLayout layout;

    layout.mainContent = &BuildContent(*modal.body);
    layout.mainContent->Add<CharacterPortrait>(280.0f).AlignSelf(Align::Center).SetCharacter(StoryCharacter::Assistant);
    kit::Heading(*layout.mainContent, "Are you enjoying Torvane, boss?").Centered();

    layout.feedbackContent = &BuildContent(*modal.body);
    kit::Icon(*layout.feedbackContent, "icons/mail", 128).AlignSelf(Align::Center);
    kit::Body(*layout.feedbackContent, "Sorry to hear that! What could we do better?").Centered();
    layout.feedbackInput =
        &layout.feedbackContent->Add<TextField>("Tell us...", kLongestFeedback).Lines(3).Named("rate-feedback");

    layout.rateUsContent = &BuildContent(*modal.body);
    Widget& stars = kit::Row(*layout.rateUsContent, 8, Align::Center);
    // The vector keeps the order from left to right, which is also the order in which the window
    // starts the stars.
    for (const float size : {120, 146, 180, 146, 120}) layout.stars.push_back(&stars.Add<RateStar>(size));
    kit::Heading(*layout.rateUsContent, "Glad to hear it!").Centered();
    kit::Body(*layout.rateUsContent, "Would you take a moment to rate the game in the store?").Centered();

    Widget& buttons = kit::Row(*modal.body);
    layout.leftButton = &kit::Button(buttons, "", theme::kMuted).Big().Named("rate-left").Grow();
    layout.rightButton = &kit::Button(buttons, "").Big().Named("rate-right").Grow();
    return layout;
}

}  // namespace torvane
