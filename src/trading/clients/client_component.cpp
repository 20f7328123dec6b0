/*
 * Drives the client's face and speech bubble through a round of haggling: an opening line with the
 * budget, thinking dots, refusals, and a goodbye that closes itself. Refusals and goodbyes go
 * through Say, which picks a random line from the config and forgets the opening one. Awake must
 * have run first, since the other methods use the two widgets it adds.
 */
#include "trading/clients/client_component.h"

#include "core/utility/formatting.h"
#include "platform/kit/theme.h"
#include "platform/runtime/random.h"
#include "trading/clients/bartering_manager.h"
#include "trading/clients/character.h"
#include "trading/clients/client_config.h"
#include "trading/clients/client_message.h"

namespace torvane {
namespace {

constexpr float kGoodbyeSeconds = 3;

// Returns a reference into the config, so no list is copied. NotMatching leaves the switch and
// takes the final return.
const ClientConfig::Lines& LinesFor(ClientComponent::Reason reason) {
    const ClientConfig& config = Config<ClientConfig>();
    switch (reason) {
        case ClientComponent::Reason::PriceToValueTooHigh:
            return config.priceToValueTooHighMessages;
        case ClientComponent::Reason::PriceOverBudget:
            return config.overBudgetMessages;
        case ClientComponent::Reason::ValueTooLow:
            return config.marketValueTooLowMessages;
        case ClientComponent::Reason::NotMatching:
            break;
    }
    return config.carNotMatchingMessages;
}

}  // namespace

void ClientComponent::Awake() {
    Config<ClientConfig>();
    Row(34);
    clientAvatar = &Add<ClientAvatar>(240.0f).Background(theme::kPaper, kRound);
    responseMessage = &Add<ClientMessage>().Grow();
}

void ClientComponent::InitialState(int clientsBudget, bool isNewClient) {
    SetActive(true);
    // An empty line means that Say has run since the last opening, so even the same client then
    // gets a fresh one.
    if (isNewClient || clientMessage.empty()) clientMessage = Rng().Pick(Config<ClientConfig>().initialMessages);
    // With no current client the avatar keeps the face it had.
    if (const ClientPtr client = BarteringManager::CurrentClient())
        clientAvatar->SetClient(client->spriteIndex, client->isUnique);
    if (isNewClient) clientAvatar->PunchScale(0.15f, 0.4f, 4);
    // A goodbye's pending hide would otherwise close this new line up to 3 seconds later.
    bubbleHiding.Kill();
    responseMessage->Show(clientMessage + " <color=#3DB54A><b>$" + Utility::FormatToThousands(clientsBudget) +
                          "</b></color>");
}

void ClientComponent::StartThinking() {
    responseMessage->StartThinkingAnimation();
}

void ClientComponent::ClientRefused(Reason reason) {
    clientAvatar->SetNeutral();
    Say(LinesFor(reason));
}

void ClientComponent::ClientLeftHappy() {
    clientAvatar->SetHappy();
    SayGoodbye(Config<ClientConfig>().exitHappyMessages);
    ClientBought.Raise();
}

void ClientComponent::ClientLeftUnhappy() {
    clientAvatar->SetSad();
    SayGoodbye(Config<ClientConfig>().exitUnhappyMessages);
    ClientRejected.Raise();
}

// Leaves the face as it is and raises no event, unlike the two exits above.
void ClientComponent::ClientLeftNeutral() {
    SayGoodbye(Config<ClientConfig>().exitNeutralMessages);
}

void ClientComponent::Say(const std::vector<std::string>& lines) {
    bubbleHiding.Kill();
    clientMessage.clear();
    responseMessage->Show(Rng().Pick(lines));
}

void ClientComponent::SayGoodbye(const std::vector<std::string>& lines) {
    // Say kills bubbleHiding, so it has to run before the new timer is stored there.
    Say(lines);
    bubbleHiding = After(kGoodbyeSeconds, [this] { responseMessage->Hide(); });
}

}  // namespace torvane
