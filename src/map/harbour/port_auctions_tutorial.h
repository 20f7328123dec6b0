// The captain's guidance through the first auction, and the assistant's hint on the visit after it. A first auction
// that is lost or left is taught again from its start. The harbour's window owns it and tells it what happens.
#pragma once

#include "platform/runtime/node.h"

namespace torvane {

class TutorialComponent;
class Widget;
struct PortAuctionsLayout;

class PortAuctionsTutorial : public Component {
public:
    explicit PortAuctionsTutorial(const PortAuctionsLayout& layout) : layout(layout) {}

    void OnWindowOpened();
    void OnWindowClosed();
    void OnCountdownEnded();
    void OnPlayersTurn();
    void OnAuctionLost();
    void OnRewardsShown();

private:
    void Awake() override;
    void PointAtStart();
    void OnStartPressed();
    void HintAtMoreAuctions();
    // Until the hint closes.
    void Pulse(Widget& widget, Color to);

    const PortAuctionsLayout& layout;
    TutorialComponent* tutorial = nullptr;
    Handle<Widget> tutorialHand;
    Tween pendingStep;
    std::vector<Tween> pulses;
    bool isGuiding = false;
};

}  // namespace torvane
