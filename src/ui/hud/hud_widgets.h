// Small pieces of the bars that other screens use too. Each is owned by the widget that it is added to.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

// Keeps a count on a badge, which shows while there is something to count.
class BottomHudButtonNotification : public Component {
public:
    explicit BottomHudButtonNotification(Label& countLabel) : countLabel(countLabel) { UpdateCount(); }

    void SetCount(int value) {
        count = value;
        UpdateCount();
    }
    void Increment() { SetCount(count + 1); }
    void Decrement() { SetCount(std::max(count - 1, 0)); }

private:
    void UpdateCount() {
        countLabel.SetActive(count > 0);
        countLabel.SetText(std::to_string(count));
    }

    Label& countLabel;
    int count = 0;
};

// A level's number, for on a disc or a rank badge.
class UserLevelStat : public Label {
public:
    explicit UserLevelStat(float fontSize) : Label("", {fontSize, FontWeight::Black, Align::Center}, theme::kInk) {}

    void UpdateValue(int value) { SetText(std::to_string(value)); }
};

class SpendGemsButton : public WidgetOf<SpendGemsButton, SolidButton> {
public:
    SpendGemsButton() : WidgetOf("", theme::kGems) { Icon("icons/gem"); }

    void SetPrice(int price) { SetText(std::to_string(price)); }
};

}  // namespace torvane
