/*
 * Purchases start in BuyProductId, but the store may also deliver one nobody asked for in this
 * session, so ProcessPurchase works without a matching request. It first decides whether the
 * purchase was granted before, then grants it, marks the transaction and saves the profile as one
 * unit. The store is told Complete only if that save succeeded. At most one request is open at a
 * time, and its callback runs once, when the store delivers or refuses the product.
 */
#include "services/purchases/iap_controller.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "core/remote/remote_config_manager.h"
#include "core/saving/cloud_save_manager.h"
#include "platform/json/config.h"
#include "platform/storage/local_store.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/rewards/reward_helper.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

// Marks a transaction as granted. It reaches the disk together with the profile that holds the grant.
std::string GrantedKey(const std::string& transactionId) {
    return "purchase-granted-" + transactionId;
}

void ShowPurchaseFailed() {
    DialogWindow::Instance().Show("Something went wrong. Try one more time", "Purchase failed!");
    DialogWindow::Instance().SetPicture("icons/warning");
}

void ShowRestoreResult(bool succeeded) {
    DialogWindow::Instance().Show(succeeded ? "RESTORE COMPLETED" : "RESTORE FAILED",
                                  succeeded ? "Success!" : "Something went wrong");
    DialogWindow::Instance().SetPicture(succeeded ? "icons/check" : "icons/warning");
}

}  // namespace

void IAPController::Awake() {
    std::vector<ProductDefinition> products;
    for (const IAPData& data : Config<IAPConfig>().iapDatas) {
        products.push_back({data.ID, data.productType, {{kGooglePlay, data.androidID}, {kAppleAppStore, data.iOSID}}});
    }
    Service<PurchaseService>().Initialize(*this, *this, std::move(products));
}

void IAPController::BuyProductId(const IapInfo& iapInfo, const Ended& onPurchaseEnded) {
    // Nothing is saved before the tutorial's end, so what was bought then would be lost.
    if (!isInitialized || request || !IsTutorialCompleted()) {
        if (onPurchaseEnded) onPurchaseEnded(false);
        // While another purchase is under way the caller just hears false; the dialog would
        // otherwise announce a failure in the middle of a purchase that may still succeed.
        if (!request) ShowPurchaseFailed();
        return;
    }
    // Stored before the store is called, so that even an immediate answer finds the request to
    // end.
    request = {iapInfo, onPurchaseEnded};
    Service<PurchaseService>().InitiatePurchase(iapInfo.iapId);
}

std::optional<std::string> IAPController::GetProductPrice(const std::string& productId) const {
    const Product* product = Service<PurchaseService>().FindProduct(productId);
    return product ? std::optional(product->localizedPrice) : std::nullopt;
}

void IAPController::RestorePurchases() {
    if (!isInitialized) return ShowRestoreResult(false);
    Service<PurchaseService>().RestoreTransactions(ShowRestoreResult);
}

Widget& IAPController::EffectOrigin() const {
    return effectOrigin ? *effectOrigin : UIManager::Instance().Layer(UiLayer::Effects);
}

PurchaseProcessingResult IAPController::ProcessPurchase(const Product& product, const std::string& transactionId) {
    // Without a loaded profile or a finished tutorial there is nowhere to keep the grant, so the
    // purchase stays open with the store.
    if (!InventoryManager::FindProfile() || !IsTutorialCompleted()) return PurchaseProcessingResult::Pending;

    // What is owned for good is owed to any profile that lacks it, such as one begun anew.
    LocalStore& store = LocalStore::Instance();
    // A consumable can be bought again and again, so it is recognised by its transaction: a second
    // gem pack has a new id and is granted. Other products are recognised by the product being
    // owned already, whatever the transaction.
    const bool wasGranted = product.type == ProductType::Consumable
                                ? store.HasKey(GrantedKey(transactionId))
                                : InventoryManager::Instance().WasProductPurchased(product.id);
    const bool isSaved = CloudSaveManager::Instance().SaveTogether([&] {
        // A repeated delivery grants nothing but still ends the waiting request as a success. The
        // mark is set in both cases.
        wasGranted ? EndRequest(product.id, true) : Grant(product);
        store.SetInt(GrantedKey(transactionId), 1);
        CloudSaveManager::Instance().SavePlayerProfile(/*forceCloudSave=*/true);
    });
    // Cleared only after the grant, because the gems and the offers' rewards read it while they
    // are handed out. The next purchase then starts without a leftover origin.
    effectOrigin = nullptr;
    return isSaved ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void IAPController::Grant(const Product& product) {
    // The order matters. Gems come first, because their amount depends on the product not yet
    // counting as purchased. The report comes before EndRequest, because it reads the request that
    // EndRequest clears.
    HandlePremiumCurrencyIAP(product.id);
    ReportValidPurchase(product);
    EndRequest(product.id, true);
    InventoryManager::Instance().OnSuccessfulIAPPurchase(product.id);
}

void IAPController::HandlePremiumCurrencyIAP(const std::string& productId) {
    const Parameters& parameters = RemoteConfigManager::Instance().parameters;
    const auto pack = std::ranges::find(parameters.gemPackIDs, productId);
    if (pack == parameters.gemPackIDs.end()) return;
    // The two lists run in parallel: the pack at index 2 gets gemAmounts[2]. at() throws if the
    // amounts are fewer than the ids.
    int amount = parameters.gemAmounts.at(pack - parameters.gemPackIDs.begin());
    // A first purchase of a 100-gem pack gives 200, later ones 100. Each pack has its own first
    // time.
    if (!InventoryManager::Instance().WasProductPurchased(productId)) amount *= kFirstPurchaseFactor;
    RewardHelper::AddPremiumCurrency(amount, EffectOrigin());
}

void IAPController::ReportValidPurchase(const Product& product) const {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.LogCustomEvent("iap-bought", product.id);
    // A delivery that matches no open request, such as one arriving after a restart, is reported
    // with the product id alone, without location or promotion.
    analytics.LogIapBought(request && request->info.iapId == product.id ? request->info : IapInfo{.iapId = product.id});
    analytics.LogPurchase(product.id, product.isoCurrencyCode, product.localizedPrice);
}

void IAPController::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    effectOrigin = nullptr;
    EndRequest(productId, false);
    ShowPurchaseFailed();
    AnalyticsManager::Instance().LogPurchaseFailed(productId, NameOf(reason));
}

void IAPController::EndRequest(const std::string& productId, bool succeeded) {
    if (!request || request->info.iapId != productId) return;
    // The request is emptied before the callback runs, so the callback can start another purchase
    // without being refused as a second one.
    if (const Ended ended = std::exchange(request, {})->onPurchaseEnded) ended(succeeded);
}

}  // namespace torvane
