#include "app/main_scene.h"

#include "platform/kit/theme.h"
#include "platform/widgets/canvas.h"

namespace torvane {

void BuildMainScene(Node& scene) {
    scene.Add<CanvasLayer>().Background(theme::kPaper);
}

}  // namespace torvane
