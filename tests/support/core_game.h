// The game's rules without its screens: a runtime with every outside service in memory, the core's managers and a
// loaded inventory. Add the managers under test to Root().
#pragma once

#include <functional>

#include "core/inventory/inventory_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/services/outside_services.h"
#include "support/recorded_reports.h"

namespace torvane {

using ProfileEdit = std::function<void(PlayerProfile&)>;

// A new player who has just finished the tutorial and is owed no update reward. Needs a running game.
PlayerProfile ReadyToPlayProfile();

// A one-year-old car of that model with the plainest engine, drive and paint, and no miles.
CarPtr MakeCar(std::string_view carName, int paidValue = 0);

class CoreGame {
public:
    static constexpr std::int64_t kStartUnixSeconds = 1'781'524'800;  // 15 June 2026, noon UTC.

    // Loads ReadyToPlayProfile(), after the edit.
    explicit CoreGame(const ProfileEdit& edit = {}, const OutsideServicesOptions& services = {});

    // Replaces the managers by new ones that load what the local store holds, as a new start does.
    void Reload();
    // Stores that profile text first.
    void Reload(std::string_view profileText);
    // Pauses the game, moves the calendar on, and resumes.
    void Away(double seconds);

    Node& Root() { return *managers; }
    InventoryManager& Inventory() { return InventoryManager::Instance(); }
    PlayerProfile& Profile() { return InventoryManager::Profile(); }
    // What the local store holds.
    PlayerProfile SavedProfile();
    const RecordedReports& Reports() const { return *reports; }

    Runtime runtime{{.startUnixSeconds = kStartUnixSeconds}};

private:
    std::optional<RecordedReports> reports;
    Node* managers = nullptr;
};

}  // namespace torvane
