/*
 * Builds its cover hidden, shows it when the garage scene has loaded, and destroys itself with the
 * cover once the main scene is in.
 */
#include "app/startup/initialization_splash.h"

#include "app/startup/splash_layout.h"
#include "core/scene_names.h"
#include "platform/runtime/scene_tree.h"

namespace torvane {

void InitializationSplash::Awake() {
    Widget& cover = Add<Widget>().Inactive();
    BuildSplashLayout(cover);
    Scenes().sceneLoaded.Subscribe(*this, [this, &cover](const std::string& scene) {
        if (scene == kGarageScene) cover.SetActive(true);
        if (scene == kMainScene) Destroy();
    });
}

}  // namespace torvane
