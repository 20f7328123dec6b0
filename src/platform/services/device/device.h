// The device that this installation runs on. The game owns one as a service.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/local_store.h"

namespace torvane {

class Device {
public:
    static Device& Instance();

    // With no data folder the device forgets everything when the game ends.
    explicit Device(const std::filesystem::path& dataFolder = {});

    const std::string& UniqueId() const { return uniqueId; }
    std::string Model() const;

    // What a phone's own services would remember. The stand-ins keep their state here, out of reach of a game that
    // clears its local store.
    LocalStore& Store() { return *store; }

private:
    std::unique_ptr<LocalStore> store;
    std::string uniqueId;
};

}  // namespace torvane
