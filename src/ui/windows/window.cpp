/*
 * Runs a window through showing and hiding. isShown changes when a transition begins, while Shown
 * and Hidden are raised when it ends, at once if there is no fade. Taps need both the caller's
 * permission and a window that is not hiding.
 */
#include "ui/windows/window.h"

#include "platform/runtime/runtime.h"

namespace torvane {

Window::Window(const Options& options) : options(options), isShown(options.isVisibleOnActivation) {
    Fill();
    SetActive(isShown);
}

void Window::Initialize() {
    // Whatever a manager has shown while the scene was starting stays up; a queued popup would else block the queue.
    if (isShown) return;
    isShown = options.isVisibleOnActivation;
    SetActive(isShown);
}

void Window::Show() {
    // Showing during a fade-out cancels it, so its ending cannot deactivate the window again and
    // Hidden is not raised.
    hideTweener.Kill();
    if (isShown) return;
    SetHiding(false);
    OnWillShow();
    SetActive(true);
    isShown = true;

    const auto finish = [this] {
        Shown.Raise();
        OnShown();
    };
    if (options.transitionType == TransitionType::None) return finish();
    SetAlpha(0);
    Fade(1, finish);
}

void Window::Hide() {
    if (!isShown || hiding) return;
    SetHiding(true);
    OnWillHide();
    // Done after OnWillHide, so subscriptions held by whileShown still receive WillHide.
    whileShown.CancelAll();
    isShown = false;

    const auto finish = [this] {
        SetActive(false);
        SetHiding(false);
        OnHidden();
        Runtime::Current().ReleaseFreeMemorySoon();
    };
    if (options.transitionType == TransitionType::None) return finish();
    hideTweener = Fade(0, finish);
}

void Window::ShowWithoutTransition() {
    hideTweener.Kill();
    SetHiding(false);
    SetAlpha(1);
    SetActive(true);
}

void Window::EnableInput(bool enabled) {
    inputEnabled = enabled;
    // Enabling input during a fade-out is remembered, but takes effect once hiding is over.
    SetInteractable(inputEnabled && !hiding);
}

void Window::SetHiding(bool value) {
    hiding = value;
    // Applies the new hiding state without changing what the caller last asked for.
    EnableInput(inputEnabled);
}

Tween Window::Fade(float to, Action then) {
    return TweenValue(fades, Alpha(), to, options.transitionTime, [this](float value) { SetAlpha(value); })
        .Eased(Ease::InOutSine)
        .OnComplete(Guard(std::move(then)));
}

}  // namespace torvane
