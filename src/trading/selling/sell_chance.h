// The round gauge of the sell chance, which also spins to reveal the client's decision: the offer is accepted when the
// green sector comes to rest at the top. The selling window owns it.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class Label;
class Ring;

class SellChance : public WidgetOf<SellChance> {
public:
    static constexpr float kAnimationDuration = 3;
    static constexpr float kDiameter = 280;

    // In percent. After a spin the gauge keeps the odds that were played until it is turned back.
    void UpdateChance(float probability);
    void Spin(bool isSuccess);
    void SpeedUpAnimation();
    void ResetSpinnerRotation();
    void EnableShadowBackground(bool enabled) { shadow->SetActive(enabled); }
    static void ShowInfoButton();

    // Whether the top of the gauge is in the green sector.
    bool PointsAtSale() const;

private:
    void Awake() override;
    void DrawChance();
    void TurnTo(float degrees, float seconds, Ease ease);

    Widget* shadow = nullptr;
    Widget* wheel = nullptr;
    Ring* rejectArc = nullptr;
    Label* percentText = nullptr;
    float currentProbability = 0;
    float endZRotation = 0;
    bool showsDecision = false;
    Tween turning;
};

}  // namespace torvane
