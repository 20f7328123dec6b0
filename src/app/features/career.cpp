/*
 * Puts the missions and tutorial managers under the main scene, their windows into the UI, and
 * joins them through events and hooks. The missions part reaches for BottomHud::Instance(), so the
 * shared UI has to be added before this runs.
 */
#include "app/features/features.h"
#include "career/challenges/missions_manager.h"
#include "career/missions/celebrations.h"
#include "career/missions/missions_window.h"
#include "career/tutorial/gdpr_popup.h"
#include "career/tutorial/tutorial_dialog_window.h"
#include "career/tutorial/tutorial_fsm.h"
#include "career/tutorial/tutorial_unique_client.h"
#include "ui/hud/bottom_hud.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

void AddMissions(Node& scene, UIManager& ui) {
    auto& missions = scene.Add<MissionsManager>();
    ConnectHooks<CareerHooks>(missions);
    ui.AddView<MissionsWindow>(UIManager::View::Missions);
    ui.AddWindow<LevelUpPanel>(UiLayer::Popups);
    auto& banner = ui.AddWindow<ChallengesCompletedPopup>(UiLayer::Popups);
    missions.allChallengesCompleted.Subscribe(banner, [&banner] { banner.Show(); });
    // An update carries nothing to the bar; the bar works the badge out again by itself.
    missions.missionUpdated.Subscribe(BottomHud::Instance(), [] { BottomHud::Instance().RefreshMissionsBadge(); });
}

void AddTutorials(Node& scene, UIManager& ui) {
    auto& tutorial = scene.Add<TutorialFSM>();
    ConnectHooks<TutorialHooks>(tutorial);
    ConnectHooks<SellingTutorialHooks>(tutorial);
    ConnectHooks<SkipTutorialHooks>(tutorial);
    ConnectHooks<MapTutorialHooks>(tutorial);
    ui.AddWindow<TutorialDialogWindow>(UiLayer::Dialogs);
    ui.AddWindow<GDPRPopup>(UiLayer::Popups);
    // Whether a tutorial is running is read once, here, and without one nothing is subscribed. The
    // start itself waits for the UI, which is still switched off now and has yet to get the
    // windows of later features.
    if (tutorial.IsTutorialRunning()) ui.started.Subscribe(tutorial, [&tutorial] { tutorial.StartTutorial(); });
    ConnectHooks<UniqueClientHooks>(scene.Add<TutorialUniqueClient>());
}

}  // namespace

void AddCareer(Node& scene, UIManager& ui) {
    AddMissions(scene, ui);
    AddTutorials(scene, ui);
}

}  // namespace torvane
