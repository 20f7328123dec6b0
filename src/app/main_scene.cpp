#include "app/main_scene.h"

#include "app/features/features.h"
#include "app/startup/splash_layout.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

void BuildMainScene(Node& scene) {
    UIManager& ui = scene.Add<UIManager>();
    // Switched on last, so that it starts after every manager and finds them ready.
    ui.SetActive(false);
    BuildSplashLayout(ui.LoadingCover());
    AddSharedUi(scene, ui);
    AddSelling(scene, ui);
    AddTrading(scene, ui);
    AddMap(scene, ui);
    AddCareer(scene, ui);
    AddServices(scene, ui);
    AddStatsRewardsAndLinks(scene, ui);
    AddSocial(ui);
    AddSettings(scene, ui);
    ui.SetActive(true);
}

}  // namespace torvane
