// Sells the game's products for real money. A purchase is granted once, whatever screen is open, and the store hears
// that it is finished only when the grant is on disk. Gem packs are granted here; garages and offers by the listeners
// of the inventory's purchase event. Owned by the main scene.
#pragma once

#include "core/analytics/report_records.h"
#include "core/hooks/purchase_hooks.h"
#include "platform/services/store/purchase_service.h"
#include "platform/widgets/widget.h"

namespace torvane {

struct IAPData {
    std::string ID;
    ProductType productType = ProductType::Consumable;
    std::string iOSID;
    std::string androidID;

    JSON_FIELDS(ID, productType, iOSID, androidID)
    void Validate(const JsonArchive& json) const {
        json.Require(!ID.empty() && !iOSID.empty() && !androidID.empty(), "an id is missing");
    }
};

struct IAPConfig {
    static constexpr const char* kFile = "config/iap.json";

    std::vector<IAPData> iapDatas;

    JSON_FIELDS(iapDatas)
};

class IAPController : public Component, public Singleton<IAPController>, public PurchaseHooks, private StoreListener {
public:
    static constexpr int kFirstPurchaseFactor = 2;

    void BuyProductId(const IapInfo& iapInfo, const Ended& onPurchaseEnded) override;
    std::optional<std::string> GetProductPrice(const std::string& productId) const override;
    void RestorePurchases() override;
    bool IsInitialized() const { return isInitialized; }

    // Where the coins and gems of the purchase under way fly from; the middle of the screen unless set.
    void SetEffectOrigin(Widget& origin) { effectOrigin = origin; }
    Widget& EffectOrigin() const;

private:
    struct Request {
        IapInfo info;
        Ended onPurchaseEnded;
    };

    void Awake() override;
    void OnInitialized() override { isInitialized = true; }
    PurchaseProcessingResult ProcessPurchase(const Product& product, const std::string& transactionId) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;

    void Grant(const Product& product);
    void HandlePremiumCurrencyIAP(const std::string& productId);
    void ReportValidPurchase(const Product& product) const;
    void EndRequest(const std::string& productId, bool succeeded);

    bool isInitialized = false;
    std::optional<Request> request;
    Handle<Widget> effectOrigin;
};

}  // namespace torvane
