// One of the three computer bidders: after a moment's thought it offers the price asked, for as long as its budget
// lasts. The harbour's window owns it.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class AuctionBubble;
class Image;
class Label;

class PortAuctionBot : public WidgetOf<PortAuctionBot> {
public:
    static constexpr int kFaceCount = 10;

    PortAuctionBot();

    void Initialize(int newCharacterIndex, int newBudget);
    // Raises `proposed` after a delay of game time, unless the price is beyond its budget.
    void StartDelayedProposalCounter(int currentProposal, bool wasFirstBidGiven);
    void StopDelayedProposalCounter() { pendingProposal.Kill(); }
    void ShowProposal(int proposedPrice);
    void HideBubble();
    void ShowOutcome(bool won);

    Event<int> proposed;

private:
    void ShowFace(std::string_view mood);

    AuctionBubble* speechBubble;
    Image* face;
    Label* botName;
    int characterIndex = 0;
    int budget = 0;
    Tween pendingProposal;
};

}  // namespace torvane
