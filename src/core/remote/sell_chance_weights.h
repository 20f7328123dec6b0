// The weights of a car's features in the chance that a client buys it. Their one home: the shipped sell-chance model
// starts from these, and a remote reply replaces them, its keys standing flat beside the other parameters.
#pragma once

#include "platform/json/json.h"

namespace torvane {

struct SellChanceWeights {
    float typeWeight = 0.35f;
    float yearWeight = 0.2f;
    float mileageWeight = 0.1f;
    float engineWeight = 0.1f;
    float drivetrainWeight = 0.1f;

    JSON_FIELDS(typeWeight, yearWeight, mileageWeight, engineWeight, drivetrainWeight)
};

}  // namespace torvane
