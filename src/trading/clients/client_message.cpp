/*
 * Shows either a message, which pops in, or running dots in the same bubble. Both write to one
 * label, so each entry point stops the dots routine first.
 */
#include "trading/clients/client_message.h"

#include "platform/kit/kit.h"

namespace torvane {

void ClientMessage::Awake() {
    Column();
    bubble = &kit::SpeechBubble(*this, anchor::kLeft).Height(180).Column(0, Align::Stretch, Align::Center);
    bubble->Padding({40, 16}).Pivot(anchor::kLeft).Inactive();
    messageText = &kit::Body(*bubble, {});
}

void ClientMessage::Show(std::string message) {
    // A routine left running would overwrite the message with dots within a tenth of a second.
    thinking.Stop();
    messageText->SetText(std::move(message));
    bubble->SetActive(true);
    // An unfinished pop would fight the new one over the scale.
    pop.Kill();
    bubble->SetScale(0);
    pop = Sequence(*this)
              .Append(bubble->TweenScale({0.7f, 1.2f}, 0.2f))
              .Append(bubble->TweenScale({1.1f, 0.9f}, 0.2f))
              .Append(bubble->TweenScale(1, 0.2f));
}

void ClientMessage::Hide() {
    thinking.Stop();
    bubble->SetActive(false);
}

void ClientMessage::StartThinkingAnimation() {
    thinking.Stop();
    bubble->SetActive(true);
    thinking = StartRoutine(Think());
}

Routine ClientMessage::Think() {
    // Never ends by itself; the count runs 1, 2, 3 and back to 1.
    for (std::size_t dots = 1;; dots = dots % 3 + 1) {
        messageText->SetText("<size=96>" + std::string(dots, '.') + "</size>");
        co_await RealSeconds(0.1f);
    }
}

}  // namespace torvane
