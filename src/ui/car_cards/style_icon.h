// The picture of each car style, as the garage tabs, the challenges and the statistics show it.
#pragma once

#include <array>
#include <string_view>

#include "core/cars/car_data.h"

namespace torvane {

inline std::string_view StyleIcon(CarData::Style style) {
    constexpr std::array<std::string_view, CarData::kStyleCount> kIcons{
        "icons/style_truck", "icons/style_sedan", "icons/style_suv", "icons/style_coupe", "icons/style_super"};
    return kIcons.at(static_cast<std::size_t>(style));
}

}  // namespace torvane
