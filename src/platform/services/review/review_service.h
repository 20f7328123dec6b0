// The app store's in-app review. The game owns one as a service.
#pragma once

#include <functional>

namespace torvane {

class Owner;

class ReviewService {
public:
    virtual ~ReviewService() = default;

    // Answers on a later frame, unless the owner has ended.
    virtual void RequestReviewFlow(const Owner& owner, std::function<void(bool succeeded)> done) = 0;
    // The game is never told what the player did there.
    virtual void LaunchReviewFlow() = 0;
};

}  // namespace torvane
