/*
 * Brings a game up in a fixed order: the runtime, the outside services, sound and other devices,
 * the canvas size, and at last the scenes, which build upon the rest.
 */
#include "app/game.h"

#include "app/startup/scenes.h"
#include "platform/audio/mixer.h"
#include "platform/haptics/haptics.h"
#include "platform/host/deep_links.h"
#include "platform/host/desktop.h"
#include "platform/widgets/canvas.h"

namespace torvane {

Game::Game(const GameOptions& options) : runtime(options.runtime) {
    OutsideServicesOptions services = options.services;
    // A scripted run repeats from its seed, down to the accounts that it makes.
    if (services.isScripted && !services.accountIdSeed) services.accountIdSeed = options.runtime.seed;
    InstallOutsideServices(services);
    // A scripted run gets no speakers, rumble or desktop from here.
    if (!options.services.isScripted) {
        Provide<Mixer>(std::make_shared<Mixer>(AudioOutput::Speakers));
        Provide<Haptics>(std::make_shared<RumbleHaptics>());
        Provide<Desktop>(std::make_shared<SystemDesktop>());
    }
    // Delivered before the scenes load, so the link is already there when they look.
    if (!options.services.launchLink.empty()) DeepLinks::Instance().Deliver(options.services.launchLink);
    GetCanvas().Resize(options.windowSize);
    StartScenes();
}

}  // namespace torvane
