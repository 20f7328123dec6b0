// Counts the welcome pack's remaining time down in the label that owns it, once a second of game time.
#pragma once

#include "platform/runtime/node.h"

namespace torvane {

class Label;

class TimeCountdown : public Component {
public:
    enum class Format {
        Short,  // the hours only when there are any
        Full,
    };

    TimeCountdown(Label& timeLeftLabel, Format format) : timeLeftLabel(timeLeftLabel), format(format) {}

    void Show();
    void Hide() { countdown.Stop(); }
    static std::string TextFor(int seconds, Format format);

    Event<> Ended;

private:
    Routine CountDown();

    Label& timeLeftLabel;
    Format format;
    Task countdown;
};

}  // namespace torvane
