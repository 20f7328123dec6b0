/*
 * Adds the settings, rating and news windows, and answers the town's question whether two of them
 * cover it. The debug panel joins them only in builds that have it switched on.
 */
#include "app/features/features.h"
#include "map/town/map_hooks.h"
#include "services/debug/data_getter.h"
#include "services/debug/debug_panel.h"
#include "services/settings/rate_window.h"
#include "services/settings/settings_window.h"
#include "services/settings/whats_new_window.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

// Tells the town which of these windows lie over it.
class MapCovers : public Component, public MapCoverHooks {
public:
    // The window is looked up at each call, so this class holds no pointers, but AddSettings has
    // to add both windows before anyone asks.
    bool IsSettingsShown() const override { return SettingsWindow::Instance().IsShown(); }
    bool IsWhatsNewShown() const override { return WhatsNewWindow::Instance().IsShown(); }
};

}  // namespace

void AddSettings(Node& scene, UIManager& ui) {
    SettingsWindow& settings = ui.AddWindow<SettingsWindow>(UiLayer::Popups);
    ConnectHooks<SettingsButtonHooks>(settings);
    ConnectHooks<RateHooks>(ui.AddWindow<RateWindow>(UiLayer::Popups));
    ConnectHooks<WhatsNewHooks>(ui.AddWindow<WhatsNewWindow>(UiLayer::Popups));
    scene.Add<DataGetter>();
    ConnectHooks<MapCoverHooks>(scene.Add<MapCovers>());

    // This is not a template, so the compiler still checks the block when the constant is false,
    // and the panel's header is needed either way.
    if constexpr (TORVANE_DEBUG_PANEL) {
        DebugPanel& panel = ui.AddWindow<DebugPanel>(UiLayer::Popups);
        settings.debugPanelRequested.Subscribe(panel, [&panel] { panel.Show(); });
    }
}

}  // namespace torvane
