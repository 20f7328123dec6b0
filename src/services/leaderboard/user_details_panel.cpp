/*
 * Fills one reusable card with the profile it is given and shows it. The widgets are built once in
 * the constructor, so each Show has to overwrite whatever the previous player left behind. Closing
 * merely deactivates the card and leaves its contents in place until the next Show.
 */
#include "services/leaderboard/user_details_panel.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/profile/player_profile.h"
#include "core/utility/formatting.h"
#include "map/car_show/classic_car_tile.h"
#include "map/car_show/classic_cars_config.h"
#include "map/customization/customization_window.h"
#include "platform/json/config.h"

namespace torvane {
namespace {

// Far more than fits on the card. It keeps a forged save from having megabytes of text laid out.
constexpr std::size_t kLongestNameBytes = 160;

}  // namespace

// The panel is itself the root of its layout, which works because the Widget base is constructed
// before the layout member. It starts inactive and appears with the first Show.
UserDetailsPanel::UserDetailsPanel() : layout(BuildUserDetailsLayout(*this)) {
    Fill().Inactive();
    layout.close->OnClick(*this, [this] { Hide(); });
    layout.dimmer->tapped.Subscribe(*this, [this] { Hide(); });
    layout.avatarButton->OnClick(*this, [] { CustomizationWindow::Instance().Show(true); });
}

// Both the button and its edit mark follow isUsersProfile, since a tap on the picture opens the
// player's own customization window. The card is activated last, once everything on it is filled
// in.
void UserDetailsPanel::Show(const PlayerProfile& userProfile, const Sprite& facebookLogo, const std::string& userName,
                            bool isUsersProfile) {
    layout.avatarButton->SetInteractable(isUsersProfile);
    layout.editMark->SetActive(isUsersProfile);
    layout.playerName->SetText(userName);
    layout.dealershipName->SetText(userProfile.customizationData.dealershipName.substr(0, kLongestNameBytes));
    layout.lifetimeProfit->SetText(Utility::FormatToThousands(userProfile.totalProfit));
    layout.totalCarsSold->SetText(std::to_string(userProfile.carsSold));
    layout.level->SetText(std::to_string(userProfile.VisibleLevel()));
    ShowClassicCars(userProfile.unlockedClassicCars);
    const Sprite logo =
        CustomizationManager::Instance().GetLogoSprite(userProfile.customizationData.customizationOptionId);
    layout.dealershipLogo->SetSprite(logo);
    // A player without a Facebook picture gets the dealership's logo in the large frame too, so
    // the same logo then appears twice.
    layout.playerLogo->SetSprite(facebookLogo ? facebookLogo : logo);
    SetActive(true);
    AnalyticsManager::Instance().LogCustomEvent("leaderboards-userDetails-view", 1);
}

// Makes a tile for each classic car in the config, owned or not, and tells it whether the car is
// unlocked. Names in the profile that match no configured car are therefore ignored, and a name
// listed twice still counts as one unlock.
void UserDetailsPanel::ShowClassicCars(const std::vector<std::string>& unlocked) {
    layout.classicCarTiles->DestroyChildren();
    for (const ClassicCarData& classic : Config<ClassicCarsConfig>().classicCarDatas) {
        layout.classicCarTiles->Add<ClassicCarTile>().ShowSmallTile(Utility::CreateDummyCarData(classic),
                                                                    std::ranges::count(unlocked, classic.carName) > 0);
    }
}

}  // namespace torvane
