/*
 * Decides from the environment whether a message box could be seen, and prints the reason on
 * standard error before trying one. The printed line therefore comes out even when no box can be
 * shown or SDL fails to open it.
 */
#include "platform/host/refusal.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <fmt/format.h>

namespace torvane {

bool CanShowMessageBox(const char* videoDriver, const char* x11Display, const char* waylandDisplay) {
    const std::string_view driver = videoDriver ? videoDriver : "";
    if (driver.starts_with("offscreen") || driver.starts_with("dummy")) return false;
#ifdef __LINUX__
    // An empty variable counts as unset, like a null one.
    const auto isSet = [](const char* value) { return value && value[0] != '\0'; };
    if (!isSet(x11Display) && !isSet(waylandDisplay)) return false;
#else
    (void)x11Display;
    (void)waylandDisplay;
#endif
    return true;
}

void TellWhyTheGameCannotStart(std::string_view reason) {
    fmt::print(stderr, "torvane: {}\n", reason);
    if (!CanShowMessageBox(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"))) {
        return;
    }
    std::string sentence(reason);
    // toupper() must not be given a negative value, hence the cast. With the full stop below, "no
    // desktop" becomes "No desktop."
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (!sentence.ends_with('.')) sentence += '.';
    // No window is needed: the box opens its own, and says nothing more when it cannot.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Torvane cannot start", sentence.c_str(), nullptr);
}

}  // namespace torvane
