/*
 * Runs the leaderboard page: picks a board, asks the backend for global or friends' scores, and
 * shows what comes back. OnWillShow subscribes to the backend and picks the profit board;
 * PickBoard sets currentLeaderboard and passes to RequestLeaderboard, which blanks the central
 * area and sends the request. Answers return as events: scores go to the list, the player's own
 * row to the panel below it, and a requested profile to the details panel. The own row arrives
 * separately from the scores, so hasOwnRow remembers whether there is one to show.
 */
#include "services/leaderboard/leaderboard_window.h"

#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/choices.h"
#include "platform/widgets/recycling_list.h"
#include "services/backend/play_fab_manager.h"
#include "services/invitations/friends_invite_window.h"
#include "services/leaderboard/leaderboard_row_panel.h"
#include "services/leaderboard/user_details_panel.h"
#include "ui/hud/top_hud.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

// These match the order in which the layout lists its tabs.
constexpr int kGlobalTab = 0, kFriendsTab = 1;
constexpr int kProfitBoard = 0;

}  // namespace

LeaderboardWindow::LeaderboardWindow()
    : layout(BuildLeaderboardLayout(*this)), userDetailsPanel(Add<UserDetailsPanel>()) {
    layout.back->OnClick(*this, [this] { Hide(); });
    layout.inviteFriendsButton->OnClick(*this, [] { FriendsInviteWindow::Instance().ShowInfo(); });
    layout.connectFacebookButton->OnClick(*this, [] { PlayFabManager::Instance().FacebookAuthenticate(); });
    layout.rankingToggle->changed.Subscribe(*this, [this](int tab) { RequestLeaderboard(tab == kFriendsTab); });
    layout.leaderboardDropdown->changed.Subscribe(*this, [this](int index) {
        AudioManager::Play("tick");
        PickBoard(index);
    });
    // The first function makes a cell, and the second fills it for an index whenever the list puts
    // it to use. The index goes straight into rows, so the count given to Reload has to match the
    // size of rows.
    layout.list->SetSource<LeaderboardRowPanel>(
        [](Widget& parent) -> LeaderboardRowPanel& { return parent.Add<LeaderboardRowPanel>(); },
        [this](LeaderboardRowPanel& cell, int index) {
            cell.Named("leaderboard-row-" + std::to_string(index + 1));
            cell.Show(rows[index]);
        });
}

void LeaderboardWindow::OnWillShow() {
    Window::OnWillShow();
    UIManager::Instance().HidePopups();
    // Done before the requests below, so that an answer that comes at once still finds its
    // handler.
    SubscribeToBackend();
    // Before the board is asked for, so that it has the player's own score.
    if (!std::exchange(isUserInitialized, true)) PlayFabManager::Instance().InitializeUser();
    // The page reopens on the profit board; the tick sounds just when that moves the dropdown away
    // from the other board.
    if (layout.leaderboardDropdown->Selected() != kProfitBoard) AudioManager::Play("tick");
    PickBoard(kProfitBoard);
    userDetailsPanel.Hide();
    const auto profit = static_cast<float>(InventoryManager::Profile().totalProfit);
    layout.totalProfitText->SetText("<sprite index=0> " + Utility::FormatToNumberWithCommasAsIs(profit));
}

void LeaderboardWindow::OnWillHide() {
    Window::OnWillHide();
    TopHud::Instance().FlipMissionsArrow(false);
}

void LeaderboardWindow::SubscribeToBackend() {
    PlayFabManager& backend = PlayFabManager::Instance();
    backend.leaderboardLoaded.Subscribe(
        whileShown, [this](const Leaderboard& board, bool isFriends) { OnLeaderboardLoaded(board, isFriends); });
    backend.userLeaderboardStatisticsLoaded.Subscribe(whileShown, [this](const LbRow* row) {
        // The event can carry a row for a different board, which must not stand under the one on
        // screen.
        if (!row || row->leaderboardType != currentLeaderboard->leaderboardType) return;
        hasOwnRow = true;
        layout.userLeaderboardRowPanel->Show(*row);
        // The row panel's Show has just made itself active, so this must follow it, to hide the
        // row again while the connect panel is up.
        layout.userLeaderboardRowPanel->SetActive(!layout.connectPanel->IsActive());
    });
    backend.userProfileLoaded.Subscribe(whileShown, [this](const PlayerProfile* profile, bool isUsersProfile) {
        // Without a profile the details stay as they are, but the loader still has to stop.
        if (profile) userDetailsPanel.Show(*profile, requestedUserFacebookAvatar, requestedUserName, isUsersProfile);
        layout.loader->SetActive(false);
    });
    backend.userFacebookAuthenticated.Subscribe(whileShown, [this, &backend] {
        // The login may have opened an account that has no name or score yet.
        backend.InitializeUser();
        // Goes to the friends' scores, since the button that starts this login stands on the
        // friends' connect panel.
        RequestLeaderboard(true);
    });
}

void LeaderboardWindow::PickBoard(int index) {
    PlayFabManager& backend = PlayFabManager::Instance();
    layout.leaderboardDropdown->Select(index);
    currentLeaderboard = index == kProfitBoard ? &backend.totalProfitLeaderboard : &backend.totalCarsSoldLeaderboard;
    // The own row belonged to the previous board, so it is forgotten and hidden until the backend
    // sends one for the new board.
    hasOwnRow = false;
    layout.userLeaderboardRowPanel->Hide();
    // A change of board goes back to the Global tab, even from Friends.
    RequestLeaderboard(false);
}

// Clears the area down to a spinner, or to the offline notice when there is no login. The request
// goes out last, because an answer given during the call would otherwise be hidden again by the
// lines above it.
void LeaderboardWindow::RequestLeaderboard(bool isFriends) {
    PlayFabManager& backend = PlayFabManager::Instance();
    layout.rankingToggle->Select(isFriends ? kFriendsTab : kGlobalTab);
    layout.inviteFriendsButton->SetActive(false);
    layout.connectPanel->SetActive(false);
    layout.list->SetActive(false);
    layout.loader->SetActive(backend.IsLoggedIn());
    ShowNotice(backend.IsLoggedIn() ? "" : "You are offline. The leaderboards need a connection when the game starts.");
    isFriends ? backend.RequestFriendsLeaderboard(*currentLeaderboard)
              : backend.RequestLeaderboard(*currentLeaderboard);
}

void LeaderboardWindow::OnLeaderboardLoaded(const Leaderboard& board, bool isFriends) {
    // Friends' scores need a Facebook login. Without one, the connect panel takes the place of the
    // list, the own row and the invite button.
    const bool mustConnect = isFriends && !PlayFabManager::Instance().IsFacebookLoggedIn();
    layout.loader->SetActive(false);
    layout.inviteFriendsButton->SetActive(isFriends && !mustConnect);
    layout.connectPanel->SetActive(mustConnect);
    layout.userLeaderboardRowPanel->SetActive(hasOwnRow && !mustConnect);
    layout.list->SetActive(!mustConnect);
    // Must come before Reload, which has the cells filled from rows.
    rows = board.scores;
    layout.list->Reload(rows.size());
    layout.list->ScrollTo(0);
    // With the connect panel up, an empty result needs no notice, as the panel already says what
    // to do.
    ShowNotice(rows.empty() && !mustConnect ? "No scores to show yet." : "");
    AnalyticsManager::Instance().LogCustomEvent("leaderboards-loaded",
                                                isFriends ? "isFriendsLeaderboard-True" : "isFriendsLeaderboard-False");
}

void LeaderboardWindow::ShowNotice(std::string text) {
    layout.notice->SetActive(!text.empty());
    // The text is moved from here, so the check for emptiness has to come first.
    layout.notice->SetText(std::move(text));
}

// Keeps the picture and the name from the pressed row, because the profile event does not bring
// them along. A press on another row before the answer replaces them.
void LeaderboardWindow::RequestUserDetails(const std::string& playFabId, Sprite facebookAvatar, std::string userName) {
    layout.loader->SetActive(true);
    requestedUserFacebookAvatar = std::move(facebookAvatar);
    requestedUserName = std::move(userName);
    PlayFabManager::Instance().LoadUserProfile(playFabId);
}

}  // namespace torvane
