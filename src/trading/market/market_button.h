// The market's side of its button in the bottom bar: the count of offers, the shake before a rebuild, and the return to
// the list when it is tapped. Owned by the main scene.
#pragma once

#include "platform/runtime/node.h"
#include "ui/hud/hud_hooks.h"

namespace torvane {

class MarketButton : public Component, public MarketViewHooks {
public:
    void ShowList() override;

private:
    void Start() override;
};

}  // namespace torvane
