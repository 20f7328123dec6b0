// The summary popup: a car that was sold, the session's figures, and the change in rank.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

struct LastSessionLayout {
    Button *close, *ok;
    Image* carRenderImage;
    Label* carName;
    Label *reachedLevelStat, *challengesDoneStat, *carsSoldStat, *profitMadeStat, *classicCarsFoundStat;
    Label *lastTimeRankingStat, *currentRankingStat;
};

LastSessionLayout BuildLastSessionLayout(Widget& root);

}  // namespace torvane
