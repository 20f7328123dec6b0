// The single entry through which the game reports what the player does, to the tracker, the attribution service and
// the analytics service. It also starts those services and the two remote-settings requests. No report fails or
// waits. Created in the first scene and kept for the whole run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/analytics/report_records.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

struct AdvertisementData;
struct CarData;
struct ClientData;
struct ConversionData;

class AppOpenHooks {
public:
    virtual ~AppOpenHooks() = default;
    // The title of the local notification that opened the game, if one did.
    virtual std::optional<std::string> OpeningNotificationTitle() { return std::nullopt; }
};

class ReferralHooks {
public:
    virtual ~ReferralHooks() = default;
    virtual void SetReferrer(const std::string& /*backendId*/) {}
};

class AnalyticsManager : public Component, public Singleton<AnalyticsManager> {
public:
    using RewardedAdCompletionInfo = RewardedAdCompletionReport;

    // The local key of the version that was installed first.
    static constexpr const char* kOriginalVersionKey = "originalVersion";

    // Until the analytics service is ready, the events meant for it are dropped.
    bool firebaseInitialized = false;

    void LogCustomEvent(const std::string& name, const std::string& value);
    void LogCustomEvent(const std::string& name, int value);

    // Trading. An offer without a car or a client is not reported.
    void LogClientViewEvent();
    void LogCarOffer(const CarData* offeredCar, const ClientData* clientData, int currentTry, int offeredPrice,
                     float probability, const std::string& success);
    void LogCarBoughtEvent(const AdvertisementData& advertisementData);
    void LogQuickSellEvent();
    void LogClientRejectedEvent();
    void LogXCarSell(int n);

    // The garage.
    void LogXGarageUnlock(int n);
    void LogXGarageRental(int n);
    void LogSlotPurchase(const GarageSlotPurchaseInfo& info);
    void LogCarPaint(const CarPaintInfo& info);

    // The tutorial and the career. `level` is the stored one, which counts from 0.
    void LogTutorialStepEvent(int step);
    void LogTutorialFinishedEvent(int seconds);
    void LevelUp(int level);
    void LogMissionWindowOpen();
    void ChallengeCompleted(const std::string& challengeDescription);
    void LogMissionComplete();

    // The harbour.
    void LogPortAuctionEvent(const PortAuctionData& data);
    void LogPortAuctionStartEvent(const PortAuctionStartData& data);
    void LogPortAuctionRefreshEvent(const PortAuctionRefreshData& data);
    void LogPortAutoRefreshEvent(const PortAutoRefreshData& data);

    // Screens.
    void LogPopupOpen(const PopupInfo& info);
    void LogPopupExit(const std::string& popupName);
    void LogView(const ViewInfo& info);
    void LogUserSettings(const SettingsInfo& info);
    void LogSignInStart();
    void LogSignInResult(const std::string& result);

    // Money.
    void LogIapBought(IapInfo info);
    // The revenue of a purchase, for the attribution and analytics services.
    void LogPurchase(const std::string& productId, const std::string& currencyCode, const std::string& price);
    void LogPurchaseFailed(const std::string& productId, const std::string& reason);
    void LogPremiumCurrencySpent(const PremiumCurrencySpentInfo& info);
    void LogMissingGems(const MissingGemsInfo& info);
    void LogRewardedAdCompletion(const RewardedAdCompletionInfo& info);

private:
    using Values = std::map<std::string, std::string>;

    void Awake() override;
    void Start() override;
    Routine FetchRemoteData();
    Routine FetchVersionInfo();

    void OnConversionDataSuccess(const std::string& text);
    void LogFirstOpen(const ConversionData& data);
    void LogAppOpen(const ConversionData& data);

    // A milestone goes to all three services under one name.
    void LogMilestone(const std::string& name);
    static void SendTag(const std::string& name, const std::string& value, const std::string& parameters = {});
    static void SendToAttribution(const std::string& name, const Values& values = {});
    void SendToAnalytics(const std::string& name, const Values& parameters = {}) const;

    std::optional<std::int64_t> appOpenTime;  // Unix seconds.
};

}  // namespace torvane
