// What the car show puts over its building on the map: a countdown and stars while a show runs, and the button for its
// reward afterwards. The map's world owns it.
#pragma once

#include "platform/scene3d/node3d.h"

namespace torvane {

class Label;
class Particles3D;

class Museum : public Node3D {
private:
    void Awake() override;
    void Start() override;
    void OnCarShowStart();
    void OnCarShowFinished();
    void ClaimRewardButton();

    Label* countdownText = nullptr;
    Label* rewardText = nullptr;
    Particles3D* starsParticle = nullptr;
};

}  // namespace torvane
