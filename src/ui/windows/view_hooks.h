// What the view manager, the dialogs and the guide ask of the features built on top of them. Each interface has one
// implementer, named beside it, which src/app/features connects.
#pragma once

#include "core/cars/car_data.h"
#include "platform/runtime/registry.h"

namespace torvane {

// MapManager.
class MapViewHooks {
public:
    virtual ~MapViewHooks() = default;

    virtual bool IsMapInTransition() const { return false; }
    virtual void ShowMap() {}
    virtual void HideMap() {}
    virtual void SetMapIntroduced(bool /*introduced*/) {}
    // Whether the camera follows the finger.
    virtual void EnableCameraMovement(bool /*enabled*/) {}
};

// PortAuctionsWindow.
class HarbourViewHooks {
public:
    virtual ~HarbourViewHooks() = default;

    virtual bool IsRewardsShown() const { return false; }
    virtual void ShowAuctionsWindow() {}
};

// ShopWindow.
class ShopViewHooks {
public:
    virtual ~ShopViewHooks() = default;

    virtual void SelectGemsSection() {}
    virtual void SelectCashSection() {}
};

// GarageWindow.
class GarageViewHooks {
public:
    virtual ~GarageViewHooks() = default;

    virtual void TryShowQuickSellTutorial(CarData::Style /*style*/) {}
};

// MuseumWindow.
class CarShowLessonHooks {
public:
    virtual ~CarShowLessonHooks() = default;

    virtual void RunEntryTutorialStep() {}
    virtual void RunAfterPortTutorialStep() {}
    virtual void RunClaimRewardsTutorialStep() {}
};

// RewardWindow.
class GemRewardHooks {
public:
    virtual ~GemRewardHooks() = default;

    // Shows the gems, and grants them when they are claimed.
    virtual void ShowGemReward(int /*gems*/) {}
};

// BottomHud.
class BottomBarHooks {
public:
    virtual ~BottomBarHooks() = default;

    // The index is a UIManager::View.
    virtual void SetSelectedButton(int /*index*/) {}
};

// WhatsNewWindow.
class WhatsNewHooks {
public:
    virtual ~WhatsNewHooks() = default;

    virtual void TryShowWhatsNewWindow() {}
};

// The backend client.
class InviteRewardHooks {
public:
    virtual ~InviteRewardHooks() = default;

    virtual void TryGetInviteRewards() {}
};

}  // namespace torvane
