/*
 * Runs the rating popup as a small state machine. It opens with a question: a yes leads to the
 * request for a store rating, a no to the feedback form, and the popup can be closed from either.
 * SetState is the one method that changes the state, and it keeps the visible card and the button
 * texts in step with it.
 */
#include "services/settings/rate_window.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "platform/kit/solid_button.h"
#include "platform/kit/text_field.h"
#include "platform/services/review/review_service.h"
#include "ui/dialogs/dialog_window.h"

namespace torvane {
namespace {

constexpr const char* kPopupName = "RatePopup";
constexpr float kSecondsBetweenStars = 0.1f;

}  // namespace

RateWindow::RateWindow() : layout(BuildRateLayout(*this)) {
    layout.leftButton->OnClick(*this, [this] { BackButton(); });
    layout.rightButton->OnClick(*this, [this] { RateButton(); });
}

void RateWindow::OnWillShow() {
    PopupWindow::OnWillShow();
    SetState(RateWindowState::Init);
    // The window is reused, so text typed at an earlier showing would still be there.
    layout.feedbackInput->SetText("");
    AnalyticsManager::Instance().LogCustomEvent("rate-popup-open", 1);
    AnalyticsManager::Instance().LogPopupOpen({.popupName = kPopupName});
}

void RateWindow::OnWillHide() {
    PopupWindow::OnWillHide();
    // The wobble loops forever and would go on running behind a hidden popup.
    for (RateStar* star : layout.stars) star->KillTweens();
    AnalyticsManager::Instance().LogPopupExit(kPopupName);
}

void RateWindow::SetState(RateWindowState state) {
    using enum RateWindowState;
    currentWindowState = state;
    layout.mainContent->SetActive(state == Init);
    layout.feedbackContent->SetActive(state == Feedback);
    layout.rateUsContent->SetActive(state == RateMe);
    layout.leftButton->SetText(state == Init ? "NO" : "LATER");
    // The state is the index, so the texts must follow the order of the enum: Init is 0, Feedback
    // 1 and RateMe 2.
    layout.rightButton->SetText(std::array{"YES", "SEND", "RATE"}[static_cast<std::size_t>(state)]);
    if (state != RateMe) return;
    float delay = 0;
    // The exchange returns the old delay and stores the next one, so the five stars start at 0,
    // 0.1, 0.2, 0.3 and 0.4 seconds.
    for (RateStar* star : layout.stars) star->PlayAnimation(std::exchange(delay, delay + kSecondsBetweenStars));
}

void RateWindow::BackButton() {
    // A no to the opening question leads on to the feedback form; in the two later states the same
    // button reads LATER and closes the popup.
    if (currentWindowState == RateWindowState::Init) return SetState(RateWindowState::Feedback);
    Hide();
}

void RateWindow::RateButton() {
    switch (currentWindowState) {
        case RateWindowState::Init:
            return SetState(RateWindowState::RateMe);
        case RateWindowState::Feedback:
            AnalyticsManager::Instance().LogCustomEvent("rate-popup-feedback", layout.feedbackInput->Text());
            return Hide();
        case RateWindowState::RateMe:
            Service<ReviewService>().RequestReviewFlow(whileShown,
                                                       [this](bool succeeded) { OnReviewFlowReady(succeeded); });
            return AnalyticsManager::Instance().LogCustomEvent("rate-popup-click", 1);
    }
}

// The second half of a tap on RATE. After a failure the popup stays in RateMe, so the player can
// tap again.
void RateWindow::OnReviewFlowReady(bool succeeded) {
    if (!succeeded)
        return DialogWindow::Instance().ShowError("Play Store unavailable", "Something went wrong", "OK", {});
    Service<ReviewService>().LaunchReviewFlow();
    // Set when the review flow is launched. No result of the flow is read here, so the flag does
    // not prove that a rating was given.
    InventoryManager::Profile().didUserRateApp = true;
    Hide();
}

}  // namespace torvane
