/*
 * Turns a reply's text into the parameters in force and hands them to the economy, the car
 * configuration and the saved switches. Awake subscribes to the fetcher, so a reply lands in
 * ApplyReply, which parses it, swaps refused values for the ones in force, and only then replaces
 * them. Nothing is changed before the parse has succeeded.
 */
#include "core/remote/remote_config_manager.h"

#include <algorithm>

#include "core/cars/cars_config.h"
#include "core/economy/economy_manager.h"
#include "core/inventory/inventory_config.h"
#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "core/remote/remote_config_fetcher.h"
#include "core/settings/save_data.h"
#include "platform/runtime/log.h"

namespace torvane {
namespace {

struct ConfigReply {
    Parameters response;

    void Fields(JsonArchive& json) { json.Require(json("response", response), "there is no response"); }
};

// Writes into the configuration itself, so a factor that a later reply leaves at 0 keeps what an
// earlier reply set, say 1.2, and not the shipped number.
void ApplyToCarValues(const Parameters& parameters) {
    InventoryConfig& config = Config<InventoryConfig>();
    config.carEngineFactor = parameters.carEngineFactor.Or(config.carEngineFactor);
    config.carTransmissionFactor = parameters.carTransmissionFactor.Or(config.carTransmissionFactor);
    config.carMileageFactor = parameters.carMileageFactor.Or(config.carMileageFactor);
    for (CarType& type : Config<CarsConfig>().carTypes) {
        for (CarSpecification& model : type.carSpecifications) {
            // A model that the reply does not name keeps its price; if a name is listed twice, the
            // first entry counts.
            const auto price = std::ranges::find(parameters.carSpecifications, model.carName, &ModelPrice::carName);
            if (price != parameters.carSpecifications.end()) model.basePrice = price->basePrice;
        }
    }
}

}  // namespace

void RemoteConfigManager::Awake() {
    parameters.economyData = EconomyManager::Data();
    if (RemoteConfigFetcher* fetcher = RemoteConfigFetcher::Find()) {
        fetcher->replyReceived.Subscribe(*this, [this](const std::string& text) { ApplyReply(text); });
    }
}

bool RemoteConfigManager::ApplyReply(std::string_view text) {
    std::string error;
    std::vector<std::string> refusedRecords;
    std::optional<ConfigReply> reply = FromJson<ConfigReply>(text, &error, {}, &refusedRecords);
    if (!reply) {
        ReportWarning("The remote configuration was ignored: " + error);
        return false;
    }
    // A mistyped server must not wreck a running economy: what cannot work is refused alone, and the rest is taken.
    for (const std::string& refusal : refusedRecords) ReportWarning("A remote record was refused: " + refusal);
    // Needs the old parameters to fall back on, so it must run before they are overwritten below.
    for (const std::string& refusal : reply->response.KeepWorkingValues(parameters))
        ReportWarning("A remote value was refused: " + refusal);

    parameters = std::move(reply->response);
    if (parameters.economyData) EconomyManager::Data() = *parameters.economyData;
    configRefreshed.Raise(parameters);

    ApplyToCarValues(parameters);
    SaveData::SetNotificationsEnabled(parameters.notificationsEnabled);
    SaveData::SetSpeedUpCashOptionEnabled(parameters.speedUpCashOptionEnabled);
    SaveData::SetAllGaragesUnlocked(parameters.allGaragesUnlocked);
    // Without a loaded profile there is nothing to unlock yet, but the switch stored above still
    // records it. A reply that says false locks nothing here.
    if (parameters.allGaragesUnlocked && InventoryManager::FindProfile()) Garages::Instance().UnlockAllGarages();
    return true;
}

}  // namespace torvane
