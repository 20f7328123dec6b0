// The widgets of the career screen, of its rows, and of its two celebrations.
#pragma once

#include "platform/kit/kit.h"
#include "platform/widgets/scroll_list.h"

namespace torvane {

struct MissionsLayout {
    Image* rankBadge;
    Label *level, *dealershipName, *rank, *challengesTitle;
    Image* logo;
    Button* customize;
    ProgressBar* progressBar;
    ScrollList* list;
    Widget *challenges, *missionsCompletedInfo, *perks;
    Particles* confetti;
};
MissionsLayout BuildMissionsLayout(Widget& root);

struct ChallengeRowLayout {
    Image *icon, *rewardIcon;
    Label *description, *progressText, *rewardAmount;
    // The bar with its text and the go-to button.
    Widget* progress;
    ProgressBar* bar;
    SolidButton *go, *claim;
    Widget* checkMark;
};
ChallengeRowLayout BuildChallengeRow(Widget& row);

struct PerkLayout {
    Image* icon;
    Label *title, *amount;
    Widget* lock;
};
PerkLayout BuildPerkPanel(Widget& parent, std::string title, std::string_view icon);

struct LevelUpLayout {
    Button* dimmer;
    Widget *glow, *badge, *ribbon;
    Label* level;
    Particles* stars;
};
LevelUpLayout BuildLevelUpLayout(Widget& root);

struct ChallengesCompletedLayout {
    Dimmer* dimmer;
    Widget* ribbon;
    Label* text;
};
ChallengesCompletedLayout BuildChallengesCompletedLayout(Widget& root);

}  // namespace torvane
