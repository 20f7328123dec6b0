/*
 * Shows the splash picture and swaps its loader and login buttons as the login flow asks. Taps go
 * to the flow, and its two events come back to change the display.
 */
#include "app/startup/splash_window.h"

#include "app/startup/login_flow.h"
#include "platform/widgets/button.h"

namespace torvane {

void SplashWindow::Awake() {
    // Comes first, because the lines below and the handlers follow pointers that are null until
    // now.
    layout = BuildSplashLayout(*this);
    layout.deviceLogin->OnClick(*this, [this] { flow.LogInWithDevice(); });
    layout.socialLogin->OnClick(*this, [this] { flow.LogInWithSocialNetwork(); });
    flow.loaderWanted.Subscribe(*this, [this] { ShowLoader(); });
    flow.loginOptionsWanted.Subscribe(*this, [this] { ShowLoginOptions(); });
    ShowLoader();
}

void SplashWindow::ShowLoader() {
    layout.loginOptions->SetActive(false);
    layout.loader->SetActive(true);
}

void SplashWindow::ShowLoginOptions() {
    layout.loader->SetActive(false);
    layout.loginOptions->SetActive(true);
    layout.loginOptions->PunchScale(0.06f, 0.35f, 4);
}

}  // namespace torvane
