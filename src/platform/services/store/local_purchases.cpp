/*
 * Plays the store: it matches the game's products with the catalog, sells them on test sheets and
 * delivers each purchase to the listener until it is confirmed. Initialize must come first, as it
 * sets the client and listener that the other calls use. A purchase goes from the sheet to Pay,
 * which saves a transaction, and then on a later frame to Deliver. Transactions are only ever
 * appended, so an index into them stays good across frames.
 */
#include "platform/services/store/local_purchases.h"

#include <fmt/format.h>

#include "platform/json/config.h"
#include "platform/services/device/device.h"
#include "platform/services/sheets/test_sheet.h"

namespace torvane {
namespace {

constexpr const char* kTransactionsKey = "store-transactions";

}  // namespace

// A record that cannot be parsed counts as no transactions.
LocalPurchases::LocalPurchases()
    : catalog(LoadAsset<Catalog>("remote/store.json")),
      transactions(FromJson<std::vector<Transaction>>(Device::Instance().Store().GetString(kTransactionsKey, "[]"))
                       .value_or(std::vector<Transaction>())) {}

void LocalPurchases::Initialize(const Owner& owner, StoreListener& newListener,
                                std::vector<ProductDefinition> products) {
    client = owner;
    listener = &newListener;
    owner.After(0, [this, products = std::move(products)] {
        // Read on the later frame, so the flag can still be set after Initialize returns.
        if (!unreachable) Connect(products);
    });
}

void LocalPurchases::Connect(const std::vector<ProductDefinition>& products) {
    // A copy, because operator[] on storeIds needs a map that is not const.
    for (ProductDefinition definition : products) {
        const auto found = catalog.listings.find(definition.storeIds[kGooglePlay]);
        if (found == catalog.listings.end()) continue;
        const Listing& listing = found->second;
        items[definition.id] = {{definition.id, definition.type, listing.price, catalog.isoCurrencyCode}, listing};
    }
    // The items are filled in by now, so the listener can call FindProduct from here, and it hears
    // of this before any old purchase arrives.
    listener->OnInitialized();
    for (size_t i = 0; i < transactions.size(); ++i) {
        if (!transactions[i].isConfirmed) Deliver(i);
    }
}

const Product* LocalPurchases::FindProduct(const std::string& productId) const {
    const auto item = items.find(productId);
    return item == items.end() ? nullptr : &item->second.product;
}

void LocalPurchases::InitiatePurchase(const std::string& productId) {
    if (unreachable) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!items.contains(productId)) return Fail(productId, PurchaseFailureReason::ProductUnavailable);

    const Listing& listing = items.at(productId).listing;
    ShowTestSheet(*client,
                  {.title = listing.title,
                   .picture = listing.picture,
                   .text = "This is a test purchase. No money is charged.",
                   .highlight = listing.price,
                   .accept = "Buy",
                   .decline = "Cancel"},
                  [this, productId](const TestSheetAnswer& answer) {
                      answer.accepted ? Pay(productId) : Fail(productId, PurchaseFailureReason::UserCancelled);
                  });
}

void LocalPurchases::Fail(const std::string& productId, PurchaseFailureReason reason) {
    // Put off by a frame so that the listener is not called from inside InitiatePurchase. The
    // capture copies productId, which is a reference.
    client->After(0, [=, this] { listener->OnPurchaseFailed(productId, reason); });
}

void LocalPurchases::Pay(const std::string& productId) {
    if (declinesPayments) return Fail(productId, PurchaseFailureReason::PaymentDeclined);
    // What is owned for good is handed over again, not sold twice.
    const auto isOwned = [&](const Transaction& each) { return each.productId == productId && IsOwnedForGood(each); };
    const size_t index = std::ranges::find_if(transactions, isOwned) - transactions.begin();
    // Nothing owned for good was found, so this is a new sale. With three transactions on record
    // the index is 3 and the id ends in "-4".
    if (index == transactions.size()) {
        transactions.push_back({fmt::format("{}-{}", Device::Instance().UniqueId(), index + 1), productId});
    }
    transactions[index].isConfirmed = false;
    // Saved before the delivery: if the game ends in between, Connect finds the transaction
    // unconfirmed and delivers it at the next start.
    SaveTransactions();
    client->After(0, [this, index] { Deliver(index); });
}

void LocalPurchases::RestoreTransactions(std::function<void(bool succeeded)> done) {
    client->After(0, [this, done = std::move(done)] {
        for (size_t i = 0; i < transactions.size() && !unreachable; ++i) {
            // Confirmed consumables are left out, since they were used up; unconfirmed ones still
            // have to arrive.
            if (!transactions[i].isConfirmed || IsOwnedForGood(transactions[i])) Deliver(i);
        }
        done(!unreachable);
    });
}

void LocalPurchases::Deliver(size_t transactionIndex) {
    // A copy, since a reference would dangle if the vector grew during the listener's call.
    const Transaction transaction = transactions[transactionIndex];
    const Product* product = FindProduct(transaction.productId);
    // The transaction stays on record as it was, for a start at which the product is on sale
    // again.
    if (!product) return;
    const PurchaseProcessingResult result = listener->ProcessPurchase(*product, transaction.id);
    if (result == PurchaseProcessingResult::Pending || losesConfirmations) return;
    transactions[transactionIndex].isConfirmed = true;
    SaveTransactions();
}

bool LocalPurchases::IsOwnedForGood(const Transaction& transaction) const {
    const Product* product = FindProduct(transaction.productId);
    // Subscriptions count as owned too. Before Connect no product is known, so the answer is
    // false.
    return product && product->type != ProductType::Consumable;
}

int LocalPurchases::PendingCount() const {
    return static_cast<int>(std::ranges::count(transactions, false, &Transaction::isConfirmed));
}

void LocalPurchases::SaveTransactions() const {
    Device::Instance().Store().SetString(kTransactionsKey, ToJson(transactions));
}

}  // namespace torvane
