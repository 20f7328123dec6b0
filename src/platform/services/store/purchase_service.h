// The app store's in-app purchases. The game owns one as a service. Every answer comes on a later frame.
#pragma once

#include <functional>
#include <map>

#include "platform/json/json.h"
#include "platform/runtime/owner.h"

namespace torvane {

enum class ProductType { Consumable, NonConsumable, Subscription };
JSON_ENUM(ProductType, Consumable, NonConsumable, Subscription)

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined };
JSON_ENUM(PurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined)

inline constexpr const char* kGooglePlay = "GooglePlay";
inline constexpr const char* kAppleAppStore = "AppleAppStore";

struct ProductDefinition {
    std::string id;  // The game's own.
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string localizedPrice;
    std::string isoCurrencyCode;
};

// The store delivers a pending purchase again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener {
public:
    virtual ~StoreListener() = default;

    // Never called when the store cannot be reached.
    virtual void OnInitialized() = 0;
    // For every purchase that is made, restored or still pending.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product, const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // The listener is called for as long as the owner lives.
    virtual void Initialize(const Owner& owner, StoreListener& listener, std::vector<ProductDefinition> products) = 0;
    // Null before the store is ready, and for a product that it does not sell.
    virtual const Product* FindProduct(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Delivers again all that the player owns for good.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;
};

}  // namespace torvane
