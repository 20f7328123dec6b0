/*
 * Keeps the log of the player's transactions in memory and stores it as one JSON document. Awake
 * loads it, LogTransaction only appends, and Save runs when the game is paused or loses focus, so
 * newer entries are not on disk until then. Only the instance that Find returns loads and saves.
 */
#include "core/stats/player_stats.h"

#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "platform/runtime/log.h"
#include "platform/storage/local_store.h"

namespace torvane {

std::string Transaction::ToString() const {
    const LocalDate date = timeStamp.Local();
    return fmt::format(
        "id: {} \n transactionType: {} \ntimestamp: {}-{:02}-{:02} {:02}:{:02}:{:02} \nattempts: {} \n"
        "transactionValue: {} \nwalletBalance: {} \ngarageValue: {}",
        id, NameOf(transactionType), date.year, date.month, date.day, date.hour, date.minute, date.second, attempts,
        transactionValue, walletBalance, garageValue);
}

// The time travels as text: it is converted before the fields are mapped when writing, and back
// after them when reading. An unreadable time becomes a default DateTime rather than costing the
// record.
void Transaction::Fields(JsonArchive& json) {
    std::string timeStampSerialized = json.IsReading() ? "" : timeStamp.ToBinaryText();
    JSON_LENIENT_EACH(json, id, transactionType, attempts, transactionValue, carData, clientID, clientBudget,
                      clientRequestedCar, walletBalance, garageValue, timeStampSerialized)
    if (!json.IsReading()) return;
    timeStamp = DateTime::FromBinaryText(timeStampSerialized).value_or(DateTime());
    // Reading leaves no record without a car, so in Load a null carData means that this method
    // never ran for the entry.
    if (!carData) carData = std::make_shared<CarData>();
}

void PlayerStats::LogTransaction(TransactionType type, CarPtr car, int price) {
    LogTransaction(type, std::move(car), nullptr, price, 0);
}

// The wallet and garage figures are those at the moment of the call, so it matters whether the
// caller moves the money before or after it. The id is the number of entries already there, 0 for
// the first. Without a client, the entry gets clientID -1, a budget of 0 and no requested car.
void PlayerStats::LogTransaction(TransactionType type, CarPtr car, const ClientData* client, int price, int attempt) {
    const PlayerProfile& profile = InventoryManager::Profile();
    data.transactions.push_back({
        .id = static_cast<int>(data.transactions.size()),
        .transactionType = type,
        .attempts = attempt,
        .transactionValue = price,
        .carData = std::move(car),
        .clientID = client ? client->id : -1,
        .clientBudget = client ? client->budget : 0,
        .clientRequestedCar = client ? client->requestedCar : nullptr,
        .walletBalance = profile.softCurrency,
        .garageValue = profile.GetTotalGarageValue(),
        .timeStamp = DateTime::Now(),
    });
}

void PlayerStats::Save() const {
    // A second instance has loaded nothing, and must not write that over the log.
    if (Find() == this) WriteDocument(kPlayerStatsKey, ToJson(data));
}

void PlayerStats::Load() {
    const std::string text = LocalStore::Instance().GetString(kPlayerStatsKey);
    std::optional<PlayerStatsData> stored = ReadOrKeep<PlayerStatsData>(kPlayerStatsKey, text);
    // Tells a document that could not be read from one that was never there; both start an empty
    // log.
    wasUnreadable = !stored && HoldsDocument(text);
    data = std::move(stored).value_or(PlayerStatsData());
    // An entry that was not even a record is left out: it has no car, and no time to chart it at.
    std::erase_if(data.transactions, [](const Transaction& transaction) { return !transaction.carData; });
}

void PlayerStats::Awake() {
    Find() == this ? Load() : LogError("Double PlayerStats instance!");
}

void PlayerStats::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void PlayerStats::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}

}  // namespace torvane
