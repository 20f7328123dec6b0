// The time that the running car show has left. It hides itself when the show ends. The car-show window owns it.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class Label;

class CountdownPanel : public WidgetOf<CountdownPanel> {
public:
    CountdownPanel();

    void Show();
    void ChangeTimer();
    void Hide();

private:
    Label* countdownText;
    Subscription ticks;
};

}  // namespace torvane
