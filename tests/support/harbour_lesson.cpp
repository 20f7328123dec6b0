/*
 * Puts a profile at the point where the lessons begin and then, look by look, tells a test which
 * touch target to tap.
 */
#include "support/harbour_lesson.h"

#include <algorithm>

#include "core/profile/player_profile.h"

namespace torvane {

void PrepareForHarbourLesson(PlayerProfile& profile) {
    profile.level = 2;
    profile.softCurrency = 20'000;
    profile.carShowIntroduced = profile.carShowStartIntroduced = profile.carShowClaimRewardsIntroduced = false;
    profile.auctionsIntroduced = profile.moreAuctionsIntroduced = false;
}

std::string HarbourLessonNextTap(const ScreenDescription& screen) {
    // The order of the names is their priority: with both "guide-accept" and "PortBid" on the
    // screen, "guide-accept" is returned.
    for (const char* name : {"guide-accept", "floating-character", "PortCollect", "PortBid", "PortStart0", "PortLeave",
                             "OrganizeCarShow", "ClassicCarTile0", "CarShowBack", "container 0", "museum"}) {
        if (std::ranges::count(screen.targets, name, &TouchTarget::name) > 0) return name;
    }
    return {};
}

}  // namespace torvane
