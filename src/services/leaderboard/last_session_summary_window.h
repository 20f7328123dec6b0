// Sums up what the player has achieved since the previous summary. It comes up once in a run, when the backend first
// tells the player's rank. Owned by UIManager's popup layer.
#pragma once

#include "services/leaderboard/last_session_layout.h"
#include "ui/windows/popup_window.h"

namespace torvane {

struct LastSessionInfo;

class LastSessionSummaryWindow : public PopupWindow {
public:
    LastSessionSummaryWindow();

    void Initialize() override;
    void Show(const std::string& currentRanking);

private:
    using PopupWindow::Show;

    void ShowSoldCar(const LastSessionInfo& info);

    LastSessionLayout layout;
};

}  // namespace torvane
