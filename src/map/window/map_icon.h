// An icon over the map that pops in when it is created. Its parent owns it.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class MapIcon : public Widget {
    void Start() override {
        SetScale(0);
        Sequence(*this)
            .Append(TweenScale({0.8f, 1.2f}, 0.2f))
            .Append(TweenScale({1.05f, 0.95f}, 0.2f))
            .Append(TweenScale(1, 0.1f));
    }
};

}  // namespace torvane
