/*
 * Builds the town, the car show and the harbour, and feeds the map button with what waits there.
 * The town comes first, because the other two put their objects into its world and their
 * notifications into its window. The button comes last, because it subscribes to managers that the
 * car show and the harbour add. Selling and the shared UI must be in place before any of it, since
 * their instances are used here.
 */
#include "app/features/features.h"
#include "core/inventory/inventory_manager.h"
#include "map/car_show/car_show_notification.h"
#include "map/car_show/car_show_tutorials.h"
#include "map/car_show/museum.h"
#include "map/car_show/museum_manager.h"
#include "map/car_show/museum_window.h"
#include "map/customization/customization_window.h"
#include "map/harbour/container_notification.h"
#include "map/harbour/port.h"
#include "map/harbour/port_auctions_manager.h"
#include "map/harbour/port_auctions_window.h"
#include "map/town/map_manager.h"
#include "map/town/town_interface.h"
#include "map/town/town_view.h"
#include "map/window/map_window.h"
#include "platform/scene3d/world3d.h"
#include "trading/advertising/advertising_manager.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/clients/bartering_manager.h"
#include "ui/hud/bottom_hud.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

// Links the town to advertising and bartering in both directions. The town asks for the
// advertising panel, while the two managers tell the map about lit billboards and about a unique
// client.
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
    // Needs the advertising and bartering managers, which AddSelling has already put under the
    // scene.
    ConnectTownToSelling(map, town);
    ConnectHooks<MapInterfaceHooks>(town);
    ConnectHooks<MapViewHooks>(town);
    TownView& view = TownView::AddTo(ui.Layer(UiLayer::MapWorld), map);
    ConnectHooks<MapInputHooks>(view);
    auto& window = ui.AddView<MapWindow>(UIManager::View::Map);
    // The window's floating areas lie over the town view, so the view is told of each one to keep
    // its labels from ending up underneath.
    for (Widget* area : window.FloatingAreas()) view.KeepLabelsClearOf(*area);
    ConnectHooks<MapWindowHooks>(window);
    // The advertising panel is a popup of its own and not part of the map window, so leaving the
    // map has to close it explicitly.
    window.WillHide.Subscribe(town, [] { AdvertisingPanel::Instance().Hide(); });
    ui.SetRole(UIManager::Role::Customization, ui.AddWindow<CustomizationWindow>(UiLayer::Popups));
}

void AddCarShow(Node& scene, UIManager& ui) {
    scene.Add<MuseumManager>();
    // The museum goes into the map's 3D world and not directly under the scene, so MapManager must
    // exist by now.
    MapManager::Instance().world->Add<Museum>();
    auto& window = ui.AddView<MuseumWindow>(UIManager::View::Museum);
    // The lessons are a member of the window, and it is that member, not the window, that answers
    // both sets of hooks.
    ConnectHooks<CarShowLessonHooks>(window.tutorials);
    ConnectHooks<MapCarShowHooks>(window.tutorials);
    MapWindow::Instance().AddNotification<CarShowNotification>();
}

void AddHarbour(Node& scene, UIManager& ui) {
    scene.Add<PortAuctionsManager>();
    MapManager::Instance().world->Add<Port>();
    auto& window = ui.AddWindow<PortAuctionsWindow>(UiLayer::Panels);
    ConnectHooks<HarbourViewHooks>(window);
    ConnectHooks<HarbourLeaveHooks>(window);
    ConnectHooks<MapHarbourHooks>(window);
    MapWindow::Instance().AddNotification<ContainerNotification>();
}

// The bottom bar's map button counts what waits in the town.
void FeedMapButton(Node& scene, UIManager& ui) {
    // Reads both figures afresh each time and captures nothing, so one handler serves events of
    // different kinds and can be copied freely.
    const auto refresh = [] {
        MapButton& button = BottomHud::Instance().GetMapButton();
        button.SetCarShowAvailable(MuseumManager::IsCarShowAvailable());
        button.SetAvailableContainers(PortAuctionsManager::ContainersWaiting());
    };
    CarShowData& show = InventoryManager::Profile().carShowData;
    // These four carry no arguments and fit one list. The UI's start is among them to give the
    // button its first values; the rest follow the show as it starts, finishes or becomes
    // available.
    for (Event<>* change :
         {&ui.started, &show.CarShowStart, &show.CarShowFinished, &MuseumManager::Instance().CarShowIsAvailable}) {
        change->Subscribe(scene, refresh);
    }
    // This event does carry an argument, so it cannot join the list above. The argument is
    // dropped, and the count is read from the manager again.
    PortAuctionsManager::Instance().ContainersAvailabilityChanged.Subscribe(scene,
                                                                            [refresh](const auto&) { refresh(); });
}

}  // namespace

void AddMap(Node& scene, UIManager& ui) {
    AddTown(scene, ui);
    AddCarShow(scene, ui);
    AddHarbour(scene, ui);
    FeedMapButton(scene, ui);
}

}  // namespace torvane
