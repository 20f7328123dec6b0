// The widgets of IntroWindow.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

struct IntroLayout {
    Button *background, *skip;
    std::vector<Widget*> wholePages, clouds;
    Widget *tapToContinue, *sky, *plane;
};

IntroLayout BuildIntroLayout(Widget& root);

}  // namespace torvane
