// A streak of light that sweeps to and fro over the button that it is added to, and which owns it.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class ShineButtonVFX : public Widget {
public:
    ShineButtonVFX();

private:
    void Start() override;

    Widget* streak;
};

}  // namespace torvane
