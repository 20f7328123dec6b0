// The stand-in of the store: it sells the listings of assets/remote/store.json on a test sheet, for no money, and keeps
// each transaction on the device until the game has confirmed it. The game owns it as a service.
#pragma once

#include "platform/services/store/purchase_service.h"

namespace torvane {

class LocalPurchases : public PurchaseService {
public:
    LocalPurchases();

    void Initialize(const Owner& owner, StoreListener& listener, std::vector<ProductDefinition> products) override;
    const Product* FindProduct(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool succeeded)> done) override;

    int PendingCount() const;

    // Ways to make it fail.
    bool unreachable = false;
    bool declinesPayments = false;
    bool losesConfirmations = false;

private:
    struct Listing {
        std::string title, picture, price;

        JSON_FIELDS(title, picture, price)
    };
    struct Catalog {
        std::string isoCurrencyCode;
        std::map<std::string, Listing> listings;  // By the store's id.

        JSON_FIELDS(isoCurrencyCode, listings)
    };
    struct Transaction {
        std::string id, productId;
        bool isConfirmed = false;

        JSON_FIELDS(id, productId, isConfirmed)
    };
    struct Item {
        Product product;
        Listing listing;
    };

    void Connect(const std::vector<ProductDefinition>& products);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void Pay(const std::string& productId);
    void Deliver(size_t transactionIndex);
    bool IsOwnedForGood(const Transaction& transaction) const;
    void SaveTransactions() const;

    Catalog catalog;
    std::map<std::string, Item> items;
    std::vector<Transaction> transactions;
    Handle<const Owner> client;
    StoreListener* listener = nullptr;
};

}  // namespace torvane
