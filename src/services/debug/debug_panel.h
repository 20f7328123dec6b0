// Lists the developer options by name. It is in the game only when built with TORVANE_DEBUG_PANEL, and opens from the
// settings' hidden entrance. Owned by UIManager.
#pragma once

#include "ui/windows/window.h"

namespace torvane {

class DebugPanel : public Window {
public:
    DebugPanel();
};

}  // namespace torvane
