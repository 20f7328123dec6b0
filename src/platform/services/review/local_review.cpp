/*
 * Answers a review request according to whether the service is reachable, and shows a test sheet
 * where the store's form would be.
 */
#include "platform/services/review/local_review.h"

#include "platform/services/sheets/test_sheet.h"

namespace torvane {

void LocalReview::RequestReviewFlow(const Owner& owner, std::function<void(bool)> done) {
    // Reachability is copied at the call; changing the flag before the callback runs has no
    // effect.
    owner.After(0, [done = std::move(done), succeeded = !unreachable] { done(succeeded); });
}

void LocalReview::LaunchReviewFlow() {
    const TestSheetContent content{
        .title = "Store review",
        .picture = "icons/star",
        .text = "Here the store would ask for your review. This test store publishes nothing.",
        .accept = "Done",
    };
    ShowTestSheet(*this, content, {});
}

}  // namespace torvane
