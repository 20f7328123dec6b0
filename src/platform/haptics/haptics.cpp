/*
 * Passes a pattern to the running game's haptics and then tells listeners, or does neither when
 * the switch is off; the SDL version tries to rumble each controller it can open.
 */
#include "platform/haptics/haptics.h"

#include <SDL.h>

#include "platform/runtime/registry.h"

namespace torvane {
namespace {

struct Rumble {
    // Out of 0xFFFF, so 0x4000 is about a quarter.
    Uint16 strength;
    Uint32 milliseconds;
};

constexpr Rumble kSoftImpact{0x4000, 40};
constexpr Rumble kWarning{0xB000, 250};

}  // namespace

Haptics& Haptics::Instance() {
    return PerGame<Haptics>();
}

void Haptics::Play(HapticPattern pattern) {
    Haptics& haptics = Instance();
    if (!haptics.enabled) return;
    haptics.Vibrate(pattern);
    haptics.played.Raise(pattern);
}

RumbleHaptics::RumbleHaptics() : isAvailable(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

RumbleHaptics::~RumbleHaptics() {
    // This also closes the controllers.
    if (isAvailable) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void RumbleHaptics::Vibrate(HapticPattern pattern) {
    const Rumble rumble = pattern == HapticPattern::Warning ? kWarning : kSoftImpact;
    for (int index = 0; isAvailable && index < SDL_NumJoysticks(); ++index) {
        // SDL counts the opens of a controller, so one already open is used again rather than
        // opened at every pattern.
        SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!device) device = SDL_JoystickOpen(index);
        if (device) SDL_JoystickRumble(device, rumble.strength, rumble.strength, rumble.milliseconds);
    }
}

}  // namespace torvane
