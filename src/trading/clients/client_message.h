// A client's speech bubble. ClientComponent owns it.
#pragma once

#include "platform/widgets/label.h"

namespace torvane {

class ClientMessage : public WidgetOf<ClientMessage> {
public:
    void Show(std::string message);
    void Hide();
    // Dots, until the next message.
    void StartThinkingAnimation();

private:
    void Awake() override;
    Routine Think();

    Widget* bubble = nullptr;
    Label* messageText = nullptr;
    Task thinking;
    Tween pop;
};

}  // namespace torvane
