/*
 * Plays the intro: a tap slides the current page out and the next one in, and after the last page
 * a plane crosses the sky. The end of the flight and the skip button both lead to End, which
 * removes the window and calls the owner's action. nextPageIndex and allowToContinue hold the
 * whole progress.
 */
#include "career/tutorial/intro_window.h"

#include "core/analytics/analytics_manager.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

// Pages are 920 wide, so one centred 1600 away has its nearer edge 1140 from the middle.
constexpr float kOffScreen = 1600, kSlideSeconds = 0.7f, kFlightSeconds = 2.6f;

}  // namespace

IntroWindow::IntroWindow(Action onEnd) : layout(BuildIntroLayout(*this)), onEnd(std::move(onEnd)) {
    layout.background->OnClick(*this, [this] { OnTapped(); });
    layout.skip->OnClick(*this, [this] {
        End();
        AnalyticsManager::Instance().LogCustomEvent("tutorial-skip", "intro");
    });
    layout.tapToContinue->SetAlpha(0);
    ShowNextPage();
}

void IntroWindow::OnTapped() {
    Widget& hint = *layout.tapToContinue;
    // Stops a fade-in still under way, which would otherwise work against the fade-out below.
    hint.KillTweens();
    hint.TweenAlpha(0, 0.2f).Eased(Ease::OutBack);
    hint.PunchScale(0.1f, 0.3f);
    // Uses up the permission, so a second tap during the slide only bounces the hint. The flag
    // comes back when the new page has arrived.
    if (!std::exchange(allowToContinue, false)) return;
    AudioManager::Play("click");
    ShowNextPage();
}

void IntroWindow::ShowNextPage() {
    if (nextPageIndex > 0) {
        Widget& leaving = *layout.wholePages[nextPageIndex - 1];
        // The first page can be tapped away while it is still coming in.
        leaving.KillTweens();
        leaving.TweenPosition({-kOffScreen, 0}, kSlideSeconds);
    }
    // With four pages the fifth call finds the index at 4: the last page has just been sent out,
    // and the flight follows.
    if (nextPageIndex == layout.wholePages.size()) return FlyToTown();
    Widget& page = *layout.wholePages[nextPageIndex++];
    page.SetActive(true);
    page.SetPosition({kOffScreen, 0});
    page.TweenPosition({0, 0}, kSlideSeconds).OnComplete([this] {
        allowToContinue = true;
        layout.tapToContinue->TweenAlpha(1, 0.3f).Eased(Ease::OutBack);
    });
}

void IntroWindow::FlyToTown() {
    layout.sky->SetActive(true);
    layout.sky->SetAlpha(0);
    layout.sky->TweenAlpha(1, 0.4f);
    // The larger, nearer clouds pass faster.
    for (Widget* cloud : layout.clouds) {
        // The distance grows with the width while the time is the same: a 320 cloud moves 512 to
        // the left, a 680 one 1088.
        cloud->TweenPosition({-1.6f * cloud->GetSize().x, 0}, kFlightSeconds).Eased(Ease::Linear);
    }
    layout.plane->SetPosition({-1100, 320});
    layout.plane->SetRotation(-14);
    // Flies from the lower left to the upper right, as y grows downwards. Its arrival ends the
    // intro.
    layout.plane->TweenPosition({1200, -300}, kFlightSeconds).Eased(Ease::Linear).OnComplete([this] { End(); });
    AudioManager::Play("swosh");
}

void IntroWindow::End() {
    Destroy();
    onEnd();
}

}  // namespace torvane
