/*
 * Runs the startup as a chain of events: version data, update check, login, cloud save, garage
 * scene. Awake wires the chain, and each step begins when the one before it reports back. The
 * window is told what to show through two events, so this class knows nothing of widgets.
 */
#include "app/startup/login_flow.h"

#include "core/remote/version_handler.h"
#include "core/scene_names.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scene_tree.h"
#include "platform/services/update/app_update_service.h"
#include "platform/storage/local_store.h"
#include "services/backend/play_fab_manager.h"

namespace torvane {
namespace {

constexpr float kStartDelaySeconds = 0.1f;

}  // namespace

void LoginFlow::Awake() {
    // Subscribed in Awake, so that the handler is in place when the version data arrives.
    VersionHandler::Instance().fetchingVersionDataCompleted.Subscribe(*this,
                                                                      [this](const std::optional<VersionInfo>& info) {
                                                                          LogDebug("OnFetchingVersionDataCompleted");
                                                                          // Without version data the update counts as not
                                                                          // forced, and the login goes on.
                                                                          CheckForUpdates(info && info->forceUpdate);
                                                                      });

    PlayFabManager& backend = PlayFabManager::Instance();
    CloudSaveManager& saves = CloudSaveManager::Instance();
    // Both kinds of login continue alike: the save manager takes over, and its choice of a save
    // starts the game.
    backend.userDefaultAuthenticated.Subscribe(*this, [&saves] { saves.OnUserAuthenticated(); });
    backend.userFacebookAuthenticated.Subscribe(*this, [&saves] { saves.OnUserAuthenticated(); });
    // A failed login puts the buttons back in place of the loader, so the player can try again.
    backend.userAuthenticationError.Subscribe(*this, [this] { loginOptionsWanted.Raise(); });
    backend.cloudDataLoaded.Subscribe(*this, [&saves](const std::string& text) { saves.OnCloudDataLoaded(text); });
    saves.cloudLoadStarted.Subscribe(*this, [this] { loaderWanted.Raise(); });
    saves.saveChosen.Subscribe(*this, [this] { StartGame(); });
}

void LoginFlow::CheckForUpdates(bool isForced) {
    LogDebug("Checking for updates");
    Service<AppUpdateService>().GetUpdateInfo(*this, [this, isForced](const AppUpdateInfo& info) {
        LogDebug("Checking for updates - finished");
        if (info.succeeded) LogDebug("Checking for updates - success");
        if (info.succeeded && info.updateAvailable) {
            LogDebug("Checking for updates - available, starting update flow");
            Service<AppUpdateService>().StartUpdate(isForced ? AppUpdateFlow::Immediate : AppUpdateFlow::Flexible);
        }
        // Reached whether the query failed, found nothing or has just started an update.
        OfferLogin();
    });
}

void LoginFlow::OfferLogin() {
    // With this key in the store the player is not asked, and the social login starts at once. If
    // it fails, the error event brings up the buttons.
    if (LocalStore::Instance().HasKey(PlayFabManager::kSocialLoginKey)) {
        LogInWithSocialNetwork();
    } else {
        loginOptionsWanted.Raise();
    }
}

// The loader takes the buttons' place at once, so that a second tap cannot start a second login.
void LoginFlow::LogInWithDevice() {
    loaderWanted.Raise();
    PlayFabManager::Instance().DefaultAuthenticate();
}

void LoginFlow::LogInWithSocialNetwork() {
    loaderWanted.Raise();
    PlayFabManager::Instance().FacebookAuthenticate();
}

void LoginFlow::StartGame() {
    // The handler captures nothing, as the scene that holds this component is about to be
    // replaced.
    After(kStartDelaySeconds, [] { Scenes().Load(kGarageScene); });
}

}  // namespace torvane
