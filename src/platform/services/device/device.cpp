#include "platform/services/device/device.h"

#include <random>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/runtime/registry.h"

namespace torvane {
namespace {

constexpr std::string_view kUniqueIdKey = "device-id";

}  // namespace

Device& Device::Instance() {
    return Service<Device>();
}

Device::Device(const std::filesystem::path& dataFolder)
    : store(dataFolder.empty() ? std::make_unique<LocalStore>()
                               : std::make_unique<LocalStore>(dataFolder / "device.db")),
      uniqueId(store->GetString(kUniqueIdKey)) {
    if (!uniqueId.empty()) return;
    // Not from the game's generator: two installations started with the same seed are still two devices.
    std::random_device entropy;
    for (int i = 0; i < 4; ++i) uniqueId += fmt::format("{:08x}", entropy());
    store->SetString(kUniqueIdKey, uniqueId);
}

std::string Device::Model() const {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "Unknown";
}

}  // namespace torvane
