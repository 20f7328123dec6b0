/*
 * Fills one leaderboard row and loads the two parts that arrive later, the player's first name and
 * their picture. Show puts up what the row data already holds, with a logo in place of the
 * picture, and then asks for the rest. Those answers are tied to requests, which Show and Hide
 * both cancel, so a reused row does not receive an earlier player's data. A press passes the
 * player's id, picture and name on to the leaderboard window.
 */
#include "services/leaderboard/leaderboard_row_panel.h"

#include <charconv>

#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "map/customization/customization_manager.h"
#include "platform/http/http_client.h"
#include "platform/runtime/log.h"
#include "services/backend/play_fab_manager.h"
#include "services/leaderboard/leaderboard_window.h"

namespace torvane {
namespace {

// Ordered by rank, so rank 1 uses index 0; the length also sets how many ranks get a medal.
constexpr std::array kRankSprites{"icons/medal_gold", "icons/medal_silver", "icons/medal_bronze"};
constexpr std::string_view kLogoPrefix = "local=";
// 1 shifted left by 20 is 1,048,576 bytes, or 1 MiB, the most that a picture's download may take.
constexpr std::size_t kLargestAvatarBytes = 1 << 20;

// The backend learns a player's name only when they first look at the boards.
std::string NameOn(const LbRow& row) {
    if (!row.userName.empty()) return row.userName;
    // The player's own row can fall back on the name in the local profile; another player's
    // nameless row gets a general one.
    const bool isOwn = row.userPlayFabId == PlayFabManager::Instance().playFabId;
    return isOwn ? InventoryManager::Profile().customizationData.dealershipName : "New dealership";
}

}  // namespace

LeaderboardRowPanel::LeaderboardRowPanel() : layout(BuildLeaderboardRowLayout(*this)) {
    OnClick(*this, [this] { LeaderboardRowButton(); });
}

void LeaderboardRowPanel::Show(const LbRow& lbRow) {
    // Comes first, because an answer still under way for the previous player would otherwise land
    // in this row.
    requests.CancelAll();
    userPlayFabId = lbRow.userPlayFabId;
    layout.dealershipName->SetText(NameOn(lbRow));
    layout.score->SetText(lbRow.leaderboardType == LeaderboardType::Monetary
                              ? "<sprite index=0> " + Utility::FormatToThousandsLeaderboardValue(lbRow.statValue)
                              : std::to_string(lbRow.statValue));
    // Clears the name left by the previous player. It has to come before the request below, or it
    // could wipe out an answer given at once.
    ShowFirstName({});
    ShowRank(lbRow.rank);
    ShowAvatar(lbRow.avatarUrl);

    PlayFabManager& backend = PlayFabManager::Instance();
    backend.userFacebookNameLoaded.Subscribe(requests, [this](const std::string& playFabId, const std::string& name) {
        // The event reaches each row that listens, whichever of them asked, so the id decides
        // whose name it is.
        if (playFabId == userPlayFabId) ShowFirstName(name);
    });
    backend.GetFacebookName(userPlayFabId);
    SetActive(true);
}

void LeaderboardRowPanel::Hide() {
    requests.CancelAll();
    SetActive(false);
}

void LeaderboardRowPanel::ShowRank(int rank) {
    // Ranks 1 to 3 have a medal. The check also keeps the index below within 0 to 2, since a rank
    // of 0 would give -1.
    const bool hasMedal = rank >= 1 && rank <= std::ssize(kRankSprites);
    layout.rankImage->SetSprite(hasMedal ? Art(kRankSprites[rank - 1]) : nullptr);
    layout.rank->SetText(std::to_string(rank) + ".");
    // A medal sits above its ribbons.
    layout.rank->FontSize(hasMedal ? 32 : 40).SetPosition(hasMedal ? Vec2(3, -9) : Vec2(0));
}

void LeaderboardRowPanel::ShowAvatar(const std::string& avatarUrl) {
    const size_t logoAt = avatarUrl.find(kLogoPrefix);
    int logoId = 0;
    if (logoAt != std::string::npos) {
        // Reads the digits after the prefix: "local=12" gives 12. If no number follows, logoId
        // keeps its 0.
        std::from_chars(avatarUrl.data() + logoAt + kLogoPrefix.size(), avatarUrl.data() + avatarUrl.size(), logoId);
    }
    layout.avatar->Rounded(0).SetSprite(CustomizationManager::Instance().GetLogoSprite(logoId));
    if (avatarUrl.empty() || logoAt != std::string::npos) return;

    const auto show = [this](const HttpResponse& response) {
        // A failed request and a body that does not decode both end in a null sprite, and the logo
        // stays.
        if (const Sprite picture = response.Ok() ? DecodePicture(response.body) : nullptr) {
            layout.avatar->Rounded(kRound).SetSprite(picture);
        }
    };
    HttpClient::Instance().Get(requests, avatarUrl, show, {.maxBodyBytes = kLargestAvatarBytes});
}

void LeaderboardRowPanel::ShowFirstName(const std::string& name) {
    layout.userName->SetText(name);
    layout.userName->SetActive(!name.empty());
    // With a first name above it, the dealership's name becomes the smaller, muted second line;
    // alone, it takes the larger size and the ink colour.
    layout.dealershipName->FontSize(name.empty() ? 40 : 30).Tint(name.empty() ? theme::kInk : theme::kMuted);
}

void LeaderboardRowPanel::LeaderboardRowButton() {
    if (userPlayFabId.empty()) return LogInfo("User id is empty");
    // Hands on whichever name the row shows most prominently: the first name if it is active,
    // otherwise the dealership's.
    const Label& name = layout.userName->IsActive() ? *layout.userName : *layout.dealershipName;
    LeaderboardWindow::Instance().RequestUserDetails(userPlayFabId, layout.avatar->GetSprite(), name.Text());
}

}  // namespace torvane
