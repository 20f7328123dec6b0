/*
 * Registers the builders of the three scenes and starts the first. The first scene sets up the
 * managers that outlive it and runs the login; the garage scene loads the profile and then asks
 * for the main scene. Whatever must survive a scene change goes under Scenes().Kept().
 */
#include "app/startup/scenes.h"

#include "app/main_scene.h"
#include "app/startup/initialization_splash.h"
#include "app/startup/login_flow.h"
#include "app/startup/splash_window.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_fetcher.h"
#include "core/remote/remote_config_manager.h"
#include "core/remote/version_handler.h"
#include "core/scene_names.h"
#include "core/settings/net_time_manager.h"
#include "core/stats/player_stats.h"
#include "platform/runtime/scene_tree.h"
#include "platform/services/device/build_settings.h"
#include "platform/services/sheets/test_sheet_view.h"
#include "services/backend/play_fab_manager.h"
#include "ui/sound/game_sound.h"

namespace torvane {
namespace {

// What lasts for the whole run.
void AddKeptManagers(Node& kept) {
    kept.Add<GameSound>();
    kept.Add<AnalyticsManager>();
    InventoryManager& inventory = kept.Add<InventoryManager>();
    kept.Add<CloudSaveManager>();
    kept.Add<NetTimeManager>(BuildSettings::Instance().timeUrl);
    kept.Add<RemoteConfigFetcher>();
    kept.Add<RemoteConfigManager>();

    // One backend object answers the hooks for the cloud, for referrals and for leaderboards.
    PlayFabManager& backend = kept.Add<PlayFabManager>();
    ConnectHooks<CloudHooks>(backend);
    ConnectHooks<ReferralHooks>(backend);
    ConnectHooks<LeaderboardHooks>(backend);
    // A changed customization is passed on to the backend, so that what it holds about the user
    // keeps up.
    inventory.CustomizationChanged.Subscribe(backend, [&backend] { backend.UpdateUserInfo(/*addId=*/false); });

    kept.Add<CanvasLayer>(CanvasLayer::kSystemOrder).Add<TestSheetView>();
}

void BuildFirstScene(Node& scene) {
    AddKeptManagers(Scenes().Kept());
    // Kept, because it has to bridge the gap between the first scene and the main one.
    Scenes().Kept().Add<InitializationSplash>();
    scene.Add<VersionHandler>();
    LoginFlow& flow = scene.Add<LoginFlow>();
    // One step above the cover, so the login stays on top. The layer belongs to this scene and
    // leaves with it. The flow is created first because the window takes a reference to it.
    scene.Add<CanvasLayer>(InitializationSplash::kOrder + 1).Add<SplashWindow>(flow);
}

// The profile is loaded a scene ahead of the main one, so that everything there finds it ready.
void BuildGarageScene(Node& /*scene*/) {
    Scenes().Kept().Add<PlayerStats>();
    // The inventory manager was created with the first scene; only now, after a save has been
    // chosen, does it load.
    InventoryManager::Instance().Initialize();
    // Additive, so the main scene joins this one instead of replacing it.
    Scenes().Load(kMainScene, LoadMode::Additive);
}

}  // namespace

void StartScenes() {
    // Registered before anything loads, since one scene asks for the next by name.
    Scenes().Register(kFirstScene, BuildFirstScene);
    Scenes().Register(kGarageScene, BuildGarageScene);
    Scenes().Register(kMainScene, BuildMainScene);
    Scenes().Load(kFirstScene);
}

}  // namespace torvane
