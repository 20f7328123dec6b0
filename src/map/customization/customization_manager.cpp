/*
 * Serves the logos and billboards from the config, and works out which logo and name the player's
 * dealership shows. What is owned and chosen is read from the profile on each call, so a change
 * there needs no refresh here. Options are handed out by reference or pointer into the config, not
 * as copies, and callers may keep and compare their addresses.
 */
#include "map/customization/customization_manager.h"

#include <algorithm>
#include <set>

#include "core/inventory/inventory_manager.h"
#include "platform/json/config.h"
#include "platform/runtime/assets.h"
#include "platform/text/graphemes.h"

namespace torvane {

void CustomizationConfig::Validate(const JsonArchive& json) const {
    const auto requireArt = [&](const std::string& name) {
        json.Require(ReadAsset("art/" + name + ".svg").has_value(), "there is no picture " + name);
    };
    requireArt(defaultLogo);
    for (const auto* options : {&customizationOptions, &billboardCustomizationOptions}) {
        // Others take the first option as the default without looking whether there is one.
        json.Require(!options->empty(), "a list of options is empty");
        // Made anew for each list, so a logo and a billboard may have the same id but two logos
        // may not.
        std::set<int> ids;
        for (const CustomizationOption& option : *options) {
            requireArt(option.logoImage);
            json.Require(ids.insert(option.id).second, option.logoImage + " has the id of another option");
            json.Require(option.price >= 0, option.logoImage + " has a negative price");
        }
    }
}

CustomizationManager::CustomizationManager() : customizationConfig(Config<CustomizationConfig>()) {}

const std::vector<CustomizationOption>& CustomizationManager::Options(CustomizationType type) const {
    return type == CustomizationType::Logo ? customizationConfig.customizationOptions
                                           : customizationConfig.billboardCustomizationOptions;
}

const CustomizationOption* CustomizationManager::FindOption(CustomizationType type, int id) const {
    const auto found = std::ranges::find(Options(type), id, &CustomizationOption::id);
    return found == Options(type).end() ? nullptr : &*found;
}

bool CustomizationManager::IsOwned(CustomizationType type, int id) {
    const CustomizationData& data = InventoryManager::Profile().customizationData;
    const auto& owned =
        type == CustomizationType::Logo ? data.ownedCustomizationsIds : data.ownedBillboardCustomizationsIds;
    return std::ranges::find(owned, id) != owned.end();
}

Sprite CustomizationManager::GetLogoSprite(int id) const {
    const CustomizationOption* option = GetCustomisation(id);
    return Art(option ? option->logoImage : customizationConfig.defaultLogo);
}

Sprite CustomizationManager::GetPlayerLogoSprite() const {
    return GetLogoSprite(InventoryManager::Profile().customizationData.customizationOptionId);
}

std::string CustomizationManager::GetDealershipName() const {
    std::string_view name = InventoryManager::Profile().customizationData.dealershipName;
    // When another player had the name, the backend gave it a number and the profile keeps that; the signs show the
    // name as it was typed.
    constexpr std::size_t kSuffixDigits = 8;
    // Looks for the last " #" with exactly 8 digits after it: "Speedy #00421337" becomes "Speedy",
    // while "Speedy #42" was typed that way and stays whole.
    if (const std::size_t at = name.rfind(" #");
        at != std::string_view::npos && name.size() - at == kSuffixDigits + 2 &&
        std::ranges::all_of(name.substr(at + 2), [](char digit) { return digit >= '0' && digit <= '9'; })) {
        name = name.substr(0, at);
    }
    // Counted after the number is cut off, and in characters as the reader sees them, not in
    // bytes. A name that was nothing but the number is now empty and gives way to the default too.
    const bool fits = CountGraphemes(name) <= kLongestShownName && HasVisibleCharacter(name);
    return fits ? std::string(name) : CustomizationData().dealershipName;
}

}  // namespace torvane
