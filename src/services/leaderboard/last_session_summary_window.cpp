/*
 * Waits for the player's own row on the profit board, then fills the popup from the profile's
 * session figures and resets them. The subscription made in Initialize drives this: its first
 * matching row calls Show and then ends the subscription. Show takes the rank from that row and
 * reads the rest from the profile.
 */
#include "services/leaderboard/last_session_summary_window.h"

#include "core/cars/car_generators.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "services/backend/play_fab_manager.h"
#include "ui/car_view/car_imager.h"

namespace torvane {
namespace {

constexpr const char* kUnknown = "Unknown";

}  // namespace

LastSessionSummaryWindow::LastSessionSummaryWindow() : layout(BuildLastSessionLayout(*this)) {
    for (Button* button : {layout.close, layout.ok}) button->OnClick(*this, [this] { Hide(); });
}

void LastSessionSummaryWindow::Initialize() {
    PopupWindow::Initialize();
    auto& ownRowLoaded = PlayFabManager::Instance().userLeaderboardStatisticsLoaded;
    ownRowLoaded.Subscribe(*this, [this, &ownRowLoaded](const LbRow* row) {
        // A null row or one from another board is passed over, and the subscription stays in place
        // for a later one.
        if (!row || row->leaderboardType != LeaderboardType::Monetary) return;
        Show(std::to_string(row->rank));
        // Has to follow Show, which still reads the figures that are reset here.
        InventoryManager::ResetLastSessionInfo(InventoryManager::Profile());
        // The leaderboard page causes the same event when it is used, and without this the summary
        // would come up again there.
        ownRowLoaded.Unsubscribe(*this);
    });
}

void LastSessionSummaryWindow::Show(const std::string& currentRanking) {
    if (IsTutorialRunning()) return;
    const PlayerProfile& profile = InventoryManager::Profile();
    const LastSessionInfo& info = profile.lastSessionInfo;
    ShowSoldCar(info);
    // This is the player's level now, not a count of levels gained in the session.
    layout.reachedLevelStat->SetText(std::to_string(profile.VisibleLevel()));
    layout.challengesDoneStat->SetText(std::to_string(info.challengesDone));
    layout.carsSoldStat->SetText(std::to_string(info.carsSold));
    layout.profitMadeStat->SetText(Utility::FormatPrice(info.profitMade));
    // Zero counts as a gain: a profit of 0 gets the go colour, and -1 the stop colour.
    layout.profitMadeStat->Tint(info.profitMade < 0 ? theme::kStop : theme::kGo);
    layout.classicCarsFoundStat->SetText(std::to_string(info.classicCarsFound));
    // A stored rank of 0 or less means that there is no earlier rank to show.
    layout.lastTimeRankingStat->SetText(info.lastTimeRanking > 0 ? std::to_string(info.lastTimeRanking) : kUnknown);
    layout.currentRankingStat->SetText(currentRanking);
    TryShow();
}

// The last entry with a sale wins: sold numbers of 2, 0 and 1 pick the third car. If no entry has
// a sale, the name stays empty and a greyed car glyph stands in for the picture.
void LastSessionSummaryWindow::ShowSoldCar(const LastSessionInfo& info) {
    std::string carName;
    for (const LastSessionInfo::CarSoldInfo& sold : info.carsSoldInfo) {
        if (sold.soldNumber > 0) carName = sold.carName;
    }
    layout.carName->SetText(carName.empty() ? kUnknown : carName);
    if (carName.empty()) {
        layout.carRenderImage->Tint(theme::kDisabled).SetArt("glyphs/style_sedan");
    } else {
        CarImager::Instance().SetSprite(layout.carRenderImage, Utility::GetCarByName(carName));
    }
}

}  // namespace torvane
