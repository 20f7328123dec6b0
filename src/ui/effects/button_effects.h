// Two small effects for whatever widget they are added to, which owns them.
#pragma once

#include "platform/widgets/particles.h"

namespace torvane {

class UIPunchScale : public Component {
public:
    void Play() {
        punching.Complete();
        punching = FindAbove<Widget>()->PunchScale(punch, duration);
    }

    float punch = -0.15f;
    float duration = 0.3f;

private:
    Tween punching;
};

// A burst of sparkles.
class ParticleEffect : public Particles {
public:
    ParticleEffect()
        : Particles({.sprite = Art("effects/sparkle"), .size = {30, 60}, .speed = {200, 600}, .gravity = 0}) {
        Floating().Fill();
    }

    void Play() { Burst(12); }
};

}  // namespace torvane
