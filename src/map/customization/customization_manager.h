// The logos and billboards on offer, and the logo and name that the player's dealership shows. One for the main scene,
// which owns it.
#pragma once

#include "platform/graphics/picture.h"
#include "platform/json/json.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

enum class CustomizationType { Logo, Billboard };

struct CustomizationOption {
    int id = 0;
    std::string logoImage;
    int price = 0;  // In gems.
    // Cannot be bought, only given.
    bool isLocked = false;

    JSON_FIELDS(id, logoImage, price, isLocked)
};

struct CustomizationConfig {
    static constexpr const char* kFile = "config/customization.json";

    std::string defaultLogo;
    // The first of each list is the default.
    std::vector<CustomizationOption> customizationOptions, billboardCustomizationOptions;

    JSON_FIELDS(defaultLogo, customizationOptions, billboardCustomizationOptions)
    void Validate(const JsonArchive& json) const;
};

class CustomizationManager : public Component, public Singleton<CustomizationManager> {
public:
    static constexpr int kLongestShownName = 10;

    CustomizationManager();

    const std::vector<CustomizationOption>& Options(CustomizationType type) const;
    // Null when there is none.
    const CustomizationOption* FindOption(CustomizationType type, int id) const;
    const CustomizationOption* GetCustomisation(int id) const { return FindOption(CustomizationType::Logo, id); }
    static bool IsOwned(CustomizationType type, int id);

    // The default logo for an unknown id.
    Sprite GetLogoSprite(int id) const;
    Sprite GetPlayerLogoSprite() const;
    // "Torvane" in place of a name that is too long for the signs. The player typed it: show it literally.
    std::string GetDealershipName() const;

private:
    const CustomizationConfig& customizationConfig;
};

}  // namespace torvane
