/*
 * Builds one button per developer option in a two-column grid, stop-coloured for those that end
 * the game.
 */
#include "services/debug/debug_panel.h"

#include "platform/kit/kit.h"
#include "services/debug/developer_options.h"

namespace torvane {

DebugPanel::DebugPanel() {
    const kit::ModalParts modal = kit::Modal(*this, "Developer options", theme::kInk, 1020);
    modal.close->OnClick(*this, [this] { Hide(); });
    Widget& grid = modal.body->Add<Widget>().Grid(2, theme::kGap);
    for (const DeveloperOption& option : DeveloperOptions()) {
        SolidButton& button = kit::Button(grid, option.name, option.endsTheGame ? theme::kStop : theme::kBrand);
        button.Named(option.name).Caption().FontSize(34);
        // The option is captured by reference, which holds because the table behind
        // DeveloperOptions() lives as long as the program.
        button.OnClick(*this, [this, &option] {
            option.run();
            if (option.endsTheGame) Hide();
        });
    }
}

}  // namespace torvane
