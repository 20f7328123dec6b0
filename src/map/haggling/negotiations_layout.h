// The haggling card. It keeps to the lower half of the screen, so that the car in focus shows above it.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

class ClientAvatar;

// The prices in the chat are bright green, so every bubble is dark.
inline constexpr Color kClientDefaultMessageColor = theme::kInkLight;
inline constexpr Color kClientRefuseMessageColor = theme::kStop;
inline constexpr Color kClientAcceptedMessageColor = theme::kGo;

struct ChatBubble {
    void SetColor(Color color) const;

    Widget* frame;
    Widget* tail;
    Label* text;
};

struct NegotiationsLayout {
    // Switches between the look for a regular car and the golden one for the unique car.
    void ShowPanels(bool isUnique) const;

    Widget* card;
    Label *buyCarLabel, *noSlotsAlert;
    Button* close;

    Widget* negotiationsPanel;
    Label *carName, *carYear, *style, *engine, *transmission, *mileage, *marketPrice;
    ChatBubble playersResponse, responseMessage;
    ClientAvatar* clientAvatar;
    ProgressBar* clientEmotionsSlider;
    Particles* emojiMadParticle;

    Widget* uniqueCarPanel;
    Label *uniqueCarName, *uniqueCarInfo, *uniqueMarketPrice;
    Image* carRender;

    SolidButton *bargain, *buy, *buyGems, *ok;
};

NegotiationsLayout BuildNegotiationsLayout(Widget& root);

}  // namespace torvane
