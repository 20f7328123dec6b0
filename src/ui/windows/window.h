// The base of every screen, panel and popup: a widget that covers its parent, is shown and hidden with or without a
// fade, and announces the four moments of that. Owned by its parent, usually one of UIManager's layers.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class Window : public Widget {
public:
    enum class TransitionType { None, Alpha };

    struct Options {
        bool isVisibleOnActivation = false;
        TransitionType transitionType = TransitionType::Alpha;
        // When a view switch leaves this window, the next one starts without waiting for the fade.
        bool supportsSimultaneousTransition = true;
        float transitionTime = 0.15f;
    };

    Window() : Window(Options{}) {}
    explicit Window(const Options& options);

    // Called once by UIManager, when every window and manager of the scene exists. Overrides call it first.
    virtual void Initialize();
    virtual void Show();
    // The window takes no more taps from here on, so that a button cannot act twice while it fades.
    virtual void Hide();
    // Makes it visible without counting as shown and without events.
    void ShowWithoutTransition();
    void EnableInput(bool enabled);

    // False as soon as the hide fade begins.
    bool IsShown() const { return isShown; }
    const Options& GetOptions() const { return options; }

    Event<> WillShow, Shown, WillHide, Hidden;

protected:
    // Overrides call the base, which raises the event.
    virtual void OnWillShow() { WillShow.Raise(); }
    virtual void OnShown() {}
    virtual void OnWillHide() { WillHide.Raise(); }
    virtual void OnHidden() { Hidden.Raise(); }

    // Subscriptions and delayed calls given to this owner end when the window is about to hide.
    Owner whileShown;

private:
    Tween Fade(float to, Action then);
    void SetHiding(bool value);

    Options options;
    bool isShown;
    bool inputEnabled = true;
    bool hiding = false;
    // Apart from the window, so that its KillTweens() cannot strand a transition.
    Owner fades;
    Tween hideTweener;
};

}  // namespace torvane
