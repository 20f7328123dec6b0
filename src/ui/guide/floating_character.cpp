/*
 * Shows a portrait with a glow and turns a tap on it into the lesson that is due. Show starts two
 * endless animations and keeps their handles, through which Hide ends them. A tap reads the
 * player's profile, calls one hook at most and then hides the character.
 */
#include "ui/guide/floating_character.h"

#include "core/inventory/inventory_manager.h"
#include "platform/kit/kit.h"
#include "ui/guide/story_character.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

FloatingCharacter::FloatingCharacter() {
    Named("floating-character").Size(210, 230).Inactive();
    glow = &Add<Widget>().Size(250, 250).At(anchor::kTop, {0, -25}).Background(theme::kWhite, kRound);
    portrait = &Add<CharacterPortrait>(200.0f).At(anchor::kTop);
    kit::Badge(*portrait, "!").CenterAt(anchor::kTopRight, {-28, 28});
    OnClick(*this, [this] { FloatingCharacterButton(); });
}

void FloatingCharacter::Show(bool isMayor) {
    // Ends the loops of an earlier Show, so that a second call does not leave two pulses on one
    // portrait. They may have stopped halfway, hence the scale and alpha set anew below.
    Hide();
    portrait->SetCharacter(isMayor ? StoryCharacter::Mayor : StoryCharacter::Assistant);
    portrait->SetScale(1);
    glow->SetAlpha(0);
    SetActive(true);

    glowFade = glow->TweenAlpha(0.3f, 0.5f).Loops(kForever, LoopType::Yoyo);
    Sequence pulse(*this);
    const auto beat = [&](float size, float degrees, float rest) {
        pulse.Append(portrait->TweenScale(size, 0.1f).Eased(Ease::Linear))
            .Join(portrait->ShakeRotation(degrees, 0.2f))
            .Append(portrait->TweenScale(1, 0.1f))
            .AppendInterval(rest);
    };
    beat(1.05f, -5, 0.15f);
    beat(1.1f, 5, 1.5f);
    scaleSequence = pulse.Loops(kForever);
}

void FloatingCharacter::Hide() {
    glowFade.Kill();
    scaleSequence.Kill();
    SetActive(false);
}

void FloatingCharacter::FloatingCharacterButton() {
    const PlayerProfile& profile = InventoryManager::Profile();
    const bool rewardWaits = !profile.carShowData.isRewardClaimed && !profile.carShowData.isActive;
    // The first match wins. With carShowIntroduced set but neither carShowStartIntroduced nor
    // auctionsIntroduced, the second test fails and the third opens the auctions window.
    if (!profile.carShowIntroduced) {
        Hooks<CarShowLessonHooks>().RunEntryTutorialStep();
    } else if (!profile.carShowStartIntroduced && profile.auctionsIntroduced) {
        Hooks<CarShowLessonHooks>().RunAfterPortTutorialStep();
    } else if (!profile.auctionsIntroduced) {
        Hooks<HarbourViewHooks>().ShowAuctionsWindow();
    } else if (!profile.carShowClaimRewardsIntroduced && rewardWaits) {
        Hooks<CarShowLessonHooks>().RunClaimRewardsTutorialStep();
    }
    // Runs even when no branch matched.
    Hide();
}

}  // namespace torvane
