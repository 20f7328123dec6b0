// The widgets of the chest that rewards a perfect match.
#pragma once

namespace torvane {

class Button;
class Image;
class Label;
class Particles;
class Widget;

struct PerfectMatchLayout {
    Widget* title;
    Widget* aura;
    Image* chest;
    Particles* confetti;
    Widget* rewardPanel;
    Image* rewardImage;
    Label* rewardText;
    Button* claimButton;
};

PerfectMatchLayout BuildPerfectMatchLayout(Widget& root);

}  // namespace torvane
