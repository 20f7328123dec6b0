#include "app/features/features.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

void AddServices([[maybe_unused]] Node& scene, [[maybe_unused]] UIManager& ui) {}

}  // namespace torvane
