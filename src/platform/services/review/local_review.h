// The stand-in of the store's in-app review: a test sheet. The game owns it as a service.
#pragma once

#include "platform/runtime/owner.h"
#include "platform/services/review/review_service.h"

namespace torvane {

class LocalReview : public ReviewService, private Owner {
public:
    void RequestReviewFlow(const Owner& owner, std::function<void(bool succeeded)> done) override;
    void LaunchReviewFlow() override;

    bool unreachable = false;
};

}  // namespace torvane
