// The game's own privacy notice, for new players whom the consent service does not ask. UIManager owns it.
#pragma once

#include "platform/runtime/registry.h"
#include "ui/windows/window.h"

namespace torvane {

class GDPRPopup : public Window, public Singleton<GDPRPopup> {
public:
    GDPRPopup();

    void Ask(Action onAccepted);

private:
    Action accepted;
};

}  // namespace torvane
