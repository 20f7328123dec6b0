// An on/off switch.
#pragma once

#include "platform/widgets/button.h"

namespace torvane {

class Toggle : public WidgetOf<Toggle, Button> {
public:
    Toggle();

    // Does not raise `changed`.
    void SetOn(bool value) { Switch(value, 0); }
    bool IsOn() const { return on; }

    Event<bool> changed;

private:
    void Switch(bool value, float seconds);

    Widget* knob;
    bool on = false;
    Tween slide;
};

}  // namespace torvane
