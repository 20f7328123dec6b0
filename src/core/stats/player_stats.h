// The log of every trade, from which the statistics window draws its charts. It is a document of its own in the local
// store, written when the game pauses, loses focus or quits, and never sent to the backend. Kept across scene loads.
#pragma once

#include "core/profile/client_data.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

enum class TransactionType {
    QuickSell,
    SellSuccess,
    SellFail,     // A refused offer that ends the negotiation.
    SellAttempt,  // A refused offer before that.
    CarBuy
};
JSON_ENUM(TransactionType, QuickSell, SellSuccess, SellFail, SellAttempt, CarBuy)

struct Transaction {
    // For the debug log.
    std::string ToString() const;
    void Fields(JsonArchive& json);

    int id = 0;
    TransactionType transactionType = TransactionType::QuickSell;
    int attempts = 0;  // The number of the offer to the client.
    int transactionValue = 0;
    CarPtr carData;  // Never null.
    int clientID = -1;
    int clientBudget = 0;
    CarPtr clientRequestedCar;
    std::int64_t walletBalance = 0;
    int garageValue = 0;
    DateTime timeStamp;
};

struct PlayerStatsData {
    std::vector<Transaction> transactions;  // Oldest first.

    JSON_LENIENT_FIELDS(transactions)
};

class PlayerStats : public Component, public Singleton<PlayerStats> {
public:
    void LogTransaction(TransactionType type, CarPtr car, int price);
    void LogTransaction(TransactionType type, CarPtr car, const ClientData* client, int price, int attempt);

    void Save() const;
    void Load();

    PlayerStatsData data;
    bool wasUnreadable = false;  // The stored log was kept aside, and this one began anew.

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { Save(); }
};

}  // namespace torvane
