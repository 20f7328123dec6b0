// The widgets that the guide's bubble has lifted above its dimmer, so that only they can be touched. The bubble owns
// it.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class Highlights {
public:
    explicit Highlights(Widget& layer) : layer(layer) {}

    // `onClick` follows a tap on the first button in each object. While others are lifted, these wait their turn.
    void Lift(std::vector<Handle<Widget>> objects, Action onClick);
    // Those that waited go up in their place.
    void PutBack();
    void DropWaiting() { waiting = {}; }
    void ForgetActions();
    // A layer that is switched off would take the objects with it, so they go back down meanwhile.
    void SetLayerVisible(bool visible);

private:
    struct Group {
        std::vector<Handle<Widget>> objects;
        Action onClick;
    };

    Widget& layer;
    Group lifted, waiting;
    Owner listeners;
};

}  // namespace torvane
