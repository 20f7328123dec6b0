#include "app/features/features.h"
#include "map/customization/customization_window.h"
#include "map/town/map_manager.h"
#include "map/town/town_interface.h"
#include "map/town/town_view.h"
#include "map/window/map_window.h"
#include "trading/advertising/advertising_manager.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/clients/bartering_manager.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

void ConnectTownToSelling(MapManager& map, TownInterface& town) {
    town.advertisingRequested.Subscribe(town, [] { AdvertisingPanel::Instance().Show(); });
    AdvertisingManager::Instance().billboardsSwitched.Subscribe(
        map, [&map](bool lit) { map.EnableAdvertisingBillboards(lit); });
    BarteringManager::Instance().uniqueClientFilled.Subscribe(
        map, [&map](const ClientPtr& client) { map.OnUniqueClientFilled(client); });
}

void AddTown(Node& scene, UIManager& ui) {
    scene.Add<CustomizationManager>();
    auto& map = scene.Add<MapManager>();
    auto& town = scene.Add<TownInterface>(map);
    ConnectTownToSelling(map, town);
    ConnectHooks<MapInterfaceHooks>(town);
    ConnectHooks<MapViewHooks>(town);
    ConnectHooks<MapInputHooks>(TownView::AddTo(ui.Layer(UiLayer::MapWorld), map));
    auto& window = ui.AddView<MapWindow>(UIManager::View::Map);
    ConnectHooks<MapWindowHooks>(window);
    window.WillHide.Subscribe(town, [] { AdvertisingPanel::Instance().Hide(); });
    ui.SetRole(UIManager::Role::Customization, ui.AddWindow<CustomizationWindow>(UiLayer::Popups));
}

}  // namespace

void AddMap(Node& scene, UIManager& ui) {
    AddTown(scene, ui);
}

}  // namespace torvane
