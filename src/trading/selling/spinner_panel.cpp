/*
 * Runs the reveal of a decision as a chain of timed stages: the spin, the result, a short pause
 * and the fade-out. Show moves the gauge from its home onto the overlay and Hide gives it back, so
 * the gauge is away from its usual place between the two. A tap replaces the remaining stages with
 * shorter ones and ends in the same Hide.
 */
#include "trading/selling/spinner_panel.h"

#include "core/hooks/tutorial_hooks.h"
#include "platform/kit/kit.h"
#include "trading/clients/bartering_manager.h"
#include "trading/clients/client_component.h"

namespace torvane {
namespace {

constexpr std::array kSuccessTitles{"titles/success_1", "titles/success_2", "titles/success_3"};
constexpr std::array kFailureTitles{"titles/failure_1", "titles/failure_2"};
constexpr float kEntrySeconds = 0.3f;

}  // namespace

// The gauge's parent at this moment is where Hide returns it, so the gauge must already be in its
// place when the panel is made.
SpinnerPanel::SpinnerPanel(SellChance& gauge, ClientComponent& client)
    : gauge(gauge), gaugeHome(*gauge.ParentWidget()), client(client) {}

void SpinnerPanel::Awake() {
    Button& dimmer = Add<Button>().Silent().Motionless().Named("skip-spin").Fill();
    dimmer.Background(theme::kDim.WithAlpha(0.9f)).OnClick(*this, [this] { SpeedUpAnimationButton(); });
    background = &dimmer;

    const Vec2 middle{0.5f, 0.6f};
    spinner = &Add<Widget>().Size(380, 380).CenterAt(middle);
    wrap = &spinner->Add<Widget>().Size(SellChance::kDiameter, SellChance::kDiameter);
    wrap->SetScale(1.3f);
    arrow =
        &kit::Glyph(*spinner, "triangle_down", 84, theme::kGold).Named("spinner-arrow").CenterAt(anchor::kTop, {0, -2});

    result = &kit::Column(*this, 0, Align::Center).CenterAt(middle, {0, -470});
    title = &result->Add<Image>().Size(690, 230);
    failureLine = &kit::Strong(*result, {}).Tint(theme::kWhite);
    confetti = &kit::Confetti(*this).CenterAt(middle);
    SetActive(false);
}

bool SpinnerPanel::IsLastTry() {
    // With no client waiting there is nobody to make another offer to, which counts as the last
    // try.
    const ClientPtr waiting = BarteringManager::CurrentClient();
    return !waiting || waiting->refusals >= ClientData::kMaxOffers;
}

void SpinnerPanel::Show(bool isSuccess, bool isLastTry) {
    // An earlier run may still be fading out; its stages and tweens have to stop before the values
    // below are reset.
    StopAnimations();
    isSale = isSuccess;
    didSpeedUp = false;
    spinner->SetScale(1);
    result->SetScale(0);
    result->SetAlpha(0);
    arrow->SetActive(true);
    arrow->SetAlpha(1);
    background->SetAlpha(0);
    background->TweenAlpha(1, kEntrySeconds);

    title->SetArt(isSuccess ? Rng().Pick(kSuccessTitles) : Rng().Pick(kFailureTitles));
    failureLine->SetActive(!isSuccess);
    failureLine->SetText(isLastTry ? "The client is leaving" : "Try again with a lower price");

    client.DrawIn(this);
    gauge.SetParent(*wrap);
    gauge.EnableShadowBackground(true);
    SetActive(true);
    client.StartThinking();

    gauge.Spin(isSuccess);
    ScaleSpinner(1.3f, kEntrySeconds);
    stages.After(SellChance::kAnimationDuration, [this] { ShowResult(kResultSeconds); });
}

void SpinnerPanel::ShowResult(float holdSeconds) {
    // Also set when the spin ran its full length, so that a tap after the result is out does
    // nothing.
    didSpeedUp = true;
    result->TweenAlpha(1, kEntrySeconds);
    result->TweenScale(1, kEntrySeconds).Eased(Ease::OutBack);
    if (isSale) confetti->Burst(70);
    stages.After(holdSeconds, [this] {
        ScaleSpinner(1, kResultSeconds - 0.1f);
        stages.After(kSettleSeconds, [this] { Finish(kHideSeconds); });
    });
}

void SpinnerPanel::SpeedUpAnimationButton() {
    if (didSpeedUp || IsTutorialRunning()) return;
    StopAnimations();
    // The fade-in may have been stopped halfway.
    background->SetAlpha(1);
    // Its hold of 0.8 seconds is cut short: Finish comes at 0.6 and cancels the pending stage
    // through StopAnimations. The overlay is gone 0.6 + 0.4 = 1 second after the tap.
    ShowResult(0.8f);
    gauge.SpeedUpAnimation();
    ScaleSpinner(1, 0.1f);
    stages.After(0.6f, [this] { Finish(0.4f); });
    spedUp.Raise();
}

void SpinnerPanel::Finish(float transitionDuration) {
    Hide(false, transitionDuration, IsLastTry());
}

void SpinnerPanel::Hide(bool hideImmediately, float transitionDuration, bool /*isLastTry*/) {
    StopAnimations();
    client.DrawIn(nullptr);
    // Hide may run with the gauge already at home, and then its order and rotation are left alone.
    if (gauge.ParentWidget() != &gaugeHome) {
        gauge.SetParent(gaugeHome);
        gauge.SetSiblingIndex(0);
        gauge.EnableShadowBackground(false);
        gauge.ResetSpinnerRotation();
    }
    // The arrow marks the spinning ring, which has gone back to its place: left behind, it would float over the card.
    arrow->SetActive(false);
    if (hideImmediately) return SetActive(false);

    // The shrink ends together with the fade: with 0.3 seconds it starts at 0.2 and takes 0.1.
    result->TweenScale(0, 0.1f).Delayed(transitionDuration - 0.1f);
    background->TweenAlpha(0, transitionDuration).OnComplete([this] { SetActive(false); });
}

void SpinnerPanel::ScaleSpinner(float to, float seconds) {
    spinner->KillTweens();
    spinner->TweenScale(to, seconds);
}

void SpinnerPanel::StopAnimations() {
    stages.CancelAll();
    for (Widget* part : {background, spinner, arrow, result}) part->KillTweens();
}

}  // namespace torvane
