// The dimmed overlay on which the gauge spins while the client makes up their mind. It borrows the gauge and the
// client from the selling window, which owns all three.
#pragma once

#include "trading/selling/sell_chance.h"

namespace torvane {

class ClientComponent;
class Image;
class Particles;

class SpinnerPanel : public WidgetOf<SpinnerPanel> {
public:
    static constexpr float kResultSeconds = 1.1f;
    static constexpr float kSettleSeconds = 0.4f;
    static constexpr float kHideSeconds = 0.3f;
    // From the offer until the overlay is gone.
    static constexpr float kAnimationDuration =
        SellChance::kAnimationDuration + kResultSeconds + kSettleSeconds + kHideSeconds;

    SpinnerPanel(SellChance& gauge, ClientComponent& client);

    void Show(bool isSuccess, bool isLastTry);
    void Hide(bool hideImmediately, float transitionDuration, bool isLastTry);
    // Whether the client has made the last decision of the visit.
    static bool IsLastTry();

    // The player would not wait: the decision is due now.
    Event<> spedUp;

private:
    void Awake() override;
    void ShowResult(float holdSeconds);
    void Finish(float transitionDuration);
    void SpeedUpAnimationButton();
    void ScaleSpinner(float to, float seconds);
    void StopAnimations();

    SellChance& gauge;
    Widget& gaugeHome;
    ClientComponent& client;
    Widget *background = nullptr, *spinner = nullptr, *wrap = nullptr, *arrow = nullptr, *result = nullptr;
    Image* title = nullptr;
    Label* failureLine = nullptr;
    Particles* confetti = nullptr;
    bool isSale = false;
    bool didSpeedUp = false;
    Owner stages;
};

}  // namespace torvane
