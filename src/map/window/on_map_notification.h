// A badge over the map that points the player to something that is waiting. The map window owns it: a feature derives
// its own and adds it with MapWindow::AddNotification.
#pragma once

#include "map/window/map_window_layout.h"
#include "platform/widgets/button.h"

namespace torvane {

class OnMapNotification : public Button {
public:
    // The name is the one that the driver lists.
    OnMapNotification(std::string name, Color color, std::string_view art = {});

    virtual bool CanShow() = 0;
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
    void TryShow() { CanShow() ? Show() : Hide(); }

protected:
    virtual void OnClick() = 0;
    // Runs in the frame after the badge was added, when all the managers of its scene exist.
    virtual void Initialize();

    NotificationLayout layout;

private:
    friend class MapWindow;

    bool isInitialized = false;
};

}  // namespace torvane
