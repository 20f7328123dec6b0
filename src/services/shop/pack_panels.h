// The shop's tiles. The shop window owns them and fills them from the remote parameters.
#pragma once

#include "services/shop/shop_layout.h"

namespace torvane {

// Gems for real money, doubled the first time; or, as tile 0, for a video.
class GemPackPanel : public Widget {
public:
    explicit GemPackPanel(int position);

    void Set(int amount);

private:
    void ButtonTapped();
    void AnimateBadge();

    const bool isVideo;
    const std::string currentID;
    PackTileLayout layout;
    int currentAmount = 0;
    bool wasProductPurchased = true;
    Tween promoBadgeSequence;
};

// Cash for gems.
class CashPackPanel : public Widget {
public:
    explicit CashPackPanel(int position);

    void Set(int amount, int price);

private:
    void ButtonTapped();

    PackTileLayout layout;
    int currentAmount = 0;
    int currentPrice = 0;
};

// Pays gems for every five videos watched from it.
class MultipleAdsWatchedGemPanel : public Widget {
public:
    MultipleAdsWatchedGemPanel();

private:
    void OnRewardedAdWatched(int seenAdNumber);
    void ClaimRewardButton();

    VideoSeriesLayout layout;
};

}  // namespace torvane
