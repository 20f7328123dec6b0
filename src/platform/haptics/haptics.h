// Short vibrations, behind the player's on/off switch. The running game owns one; unless the real one is provided, as
// only the game in a window does, a pattern is announced and nothing shakes.
#pragma once

#include "platform/runtime/event.h"

namespace torvane {

enum class HapticPattern { SoftImpact, Warning };

class Haptics {
public:
    static Haptics& Instance();
    static void Play(HapticPattern pattern);

    virtual ~Haptics() = default;

    bool enabled = true;
    Event<HapticPattern> played;

private:
    virtual void Vibrate(HapticPattern /*pattern*/) {}
};

// Rumbles whichever connected controllers can.
class RumbleHaptics : public Haptics {
public:
    RumbleHaptics();
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;
    ~RumbleHaptics() override;

private:
    void Vibrate(HapticPattern pattern) override;

    bool isAvailable;
};

}  // namespace torvane
