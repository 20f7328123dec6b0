// Stands in for the splash window from the end of the first scene until the main scene is in, so that the player never
// sees a half-built game. Kept across scene loads; it destroys itself.
#pragma once

#include "platform/widgets/canvas.h"

namespace torvane {

class InitializationSplash : public CanvasLayer {
public:
    // Above the game's own layers. The splash window lies just above it.
    static constexpr int kOrder = CanvasLayer::kMenuOrder + 100;

    InitializationSplash() : CanvasLayer(kOrder) {}

private:
    void Awake() override;
};

}  // namespace torvane
