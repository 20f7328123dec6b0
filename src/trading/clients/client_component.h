// The client on the selling screen: a face, and what it says. The selling window owns it.
#pragma once

#include "platform/runtime/registry.h"
#include "platform/widgets/widget.h"

namespace torvane {

class ClientAvatar;
class ClientMessage;

class ClientComponent : public WidgetOf<ClientComponent>, public Singleton<ClientComponent> {
public:
    enum class Reason { PriceToValueTooHigh, PriceOverBudget, ValueTooLow, NotMatching };

    // The waiting client's opening line, which stays the same until the client has answered an offer.
    void InitialState(int clientsBudget, bool isNewClient);
    void StartThinking();
    void ClientRefused(Reason reason);
    void ClientLeftHappy();
    void ClientLeftUnhappy();
    // Sent away by the player.
    void ClientLeftNeutral();
    void Hide() { SetActive(false); }

    Event<> ClientBought;
    // After the last refusal.
    Event<> ClientRejected;

private:
    void Awake() override;
    void Say(const std::vector<std::string>& lines);
    void SayGoodbye(const std::vector<std::string>& lines);

    ClientAvatar* clientAvatar = nullptr;
    ClientMessage* responseMessage = nullptr;
    std::string clientMessage;
    Tween bubbleHiding;
};

}  // namespace torvane
