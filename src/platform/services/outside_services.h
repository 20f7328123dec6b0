// Gives the running game its local store, its HTTP client and a stand-in for each outside service. Each is reached by
// its interface, Service<GameBackend>(), and by tests that want it to fail as itself, Service<LocalBackend>().
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace torvane {

struct OutsideServicesOptions {
    // Claimed until the game ends. Empty: nothing is kept on disk.
    std::filesystem::path dataFolder;
    // Empty: backend.db in the data folder. "off": the backend cannot be reached.
    std::string backend;
    // These two replace the build's addresses.
    std::optional<std::string> remoteSettingsUrl;
    std::optional<std::string> timeUrl;
    // The address that the game was opened with, if any.
    std::string launchLink;
    // A run on a virtual clock: frames wait for HTTP transfers, and the desktop's keyring is left alone.
    bool isScripted = true;
    // Seeds the stand-in backend's new account ids; empty: seeded from the system.
    std::optional<std::uint64_t> accountIdSeed;
};

// Throws std::runtime_error, with a line fit to show the player, when the data folder cannot be used.
void InstallOutsideServices(const OutsideServicesOptions& options = {});

}  // namespace torvane
