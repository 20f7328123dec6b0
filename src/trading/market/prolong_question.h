// Asks whether to spend a gem on five more minutes of the present market, and holds the countdown until the player has
// answered. Owned by the market window.
#pragma once

#include "platform/runtime/node.h"

namespace torvane {

class ProlongQuestion : public Component {
public:
    void Ask();

private:
    void Start() override;

    void ShowDialog(const std::string& text, const std::string& acceptText, Action accepted);
    void Prolong();
    void OfferGems();
    void BuyGems();
    void Resume();

    bool awaitsAnswer = false;
};

}  // namespace torvane
