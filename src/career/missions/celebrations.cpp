/*
 * Plays the two celebrations as tween sequences that hide their popup when they complete. Each
 * popup puts its widgets back to their starting values before a run, because the previous run left
 * them faded, scaled or moved. The level-up panel starts its sequence in OnWillShow and can
 * restart it while visible, and a tap ends it at once. The banner starts in OnShown, and a tap
 * only speeds it up.
 */
#include "career/missions/celebrations.h"

#include "ui/hud/bottom_hud.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

// The sequences fade the dimmer themselves, so the window adds no transition of its own.
constexpr Window::Options kNoFade{.transitionType = Window::TransitionType::None};

}  // namespace

LevelUpPanel::LevelUpPanel() : PopupWindow(kNoFade), layout(BuildLevelUpLayout(*this)) {
    layout.dimmer->OnClick(*this, [this] { StopAndHide(); });
}

void LevelUpPanel::ShowAndPlayLevelUpSequence(int level) {
    layout.level->SetText(std::to_string(level));
    // If the panel is already up, OnWillShow would not start the sequence, so it is replayed
    // directly.
    IsShown() ? Play() : Show();
}

void LevelUpPanel::OnWillShow() {
    PopupWindow::OnWillShow();
    Play();
}

void LevelUpPanel::Play() {
    // The old sequence has to go first: it would go on moving the same widgets and hide the panel
    // at its own end, in the middle of the new run.
    sequence.Kill();
    layout.glow->SetRotation(0);
    layout.glow->SetScale(0);
    layout.badge->SetScale(0);
    layout.ribbon->SetAlpha(0);
    layout.dimmer->SetAlpha(0);
    // The first three steps take 0.15 + 0.25 + 0.1 = 0.5 seconds, so stars and sounds start as the
    // badge settles. The final fade is placed at 3 seconds from the start of the sequence,
    // whatever was added before it.
    sequence = Sequence(*this)
                   .Append(layout.dimmer->TweenAlpha(1, 0.15f))
                   .Append(layout.badge->TweenScale(1.3f, 0.25f))
                   .Append(layout.badge->TweenScale(1, 0.1f).Eased(Ease::Linear))
                   .AppendCallback([this] {
                       layout.stars->Burst(36);
                       AudioManager::Play("reward2");
                       // Softer, under the fanfare, for the burst of stars.
                       AudioManager::Play("fireworks", 0.7f);
                   })
                   .Join(layout.ribbon->TweenAlpha(1, 0.15f))
                   .Join(layout.glow->TweenScale(1, 0.1f))
                   .Join(layout.glow->TweenRotation(90, 3).Eased(Ease::Linear))
                   .Insert(3, layout.dimmer->TweenAlpha(0, 0.15f))
                   .OnComplete([this] { Hide(); });
}

void LevelUpPanel::StopAndHide() {
    sequence.Kill();
    Hide();
}

ChallengesCompletedPopup::ChallengesCompletedPopup()
    : PopupWindow(kNoFade), layout(BuildChallengesCompletedLayout(*this)) {
    layout.dimmer->tapped.Subscribe(*this, [this] { isSkipping = true; });
}

void ChallengesCompletedPopup::OnWillShow() {
    PopupWindow::OnWillShow();
    isSkipping = false;
    layout.dimmer->SetAlpha(0);
    layout.ribbon->SetPosition({0, -200});
    layout.ribbon->SetScale(1);
}

void ChallengesCompletedPopup::OnShown() {
    Widget& ribbon = *layout.ribbon;
    const Vec2 levelBadge = ribbon.PositionFor(BottomHud::Instance().LevelUpBadge().CanvasCenter());
    // An exponential ease-in, which is the ease-out played backwards.
    const auto drop = [&ribbon, from = ribbon.Position(), to = Vec2(0, GetSize().y / 2)](float t) {
        ribbon.SetPosition(Lerp(to, from, Evaluate(Ease::OutExpo, 1 - t)));
    };
    // Dimming ends at 0.3 seconds and the drop at 0.8, so the sound at 1 second falls into the
    // pause after the ribbon has landed. At the end the ribbon shrinks while flying to the level
    // badge of the bottom bar.
    sequence = Sequence(*this)
                   .Append(layout.dimmer->TweenAlpha(0.9f, 0.3f))
                   .Append(Tween(ribbon, 0.5f, drop).Eased(Ease::Linear))
                   .AppendInterval(0.4f)
                   .Append(layout.text->TweenScale(1.1f, 0.2f).Eased(Ease::Linear).Loops(2, LoopType::Yoyo))
                   .InsertCallback(1, [] { AudioManager::Play("collect"); })
                   .AppendInterval(0.7f)
                   .Append(layout.dimmer->TweenAlpha(0, 0.45f))
                   .Join(ribbon.TweenScale(0, 0.45f))
                   .Join(ribbon.TweenPosition(levelBadge, 0.45f))
                   .OnComplete([this] { Hide(); });
}

void ChallengesCompletedPopup::Update() {
    // The sequence already advances by one delta per frame; two more make three. Real time keeps
    // this independent of any time scaling.
    if (isSkipping) sequence.Step(2 * Time().RealDelta());
}

}  // namespace torvane
