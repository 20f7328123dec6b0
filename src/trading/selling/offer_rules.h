// How a client sees an offer, apart from the chance of taking it.
#pragma once

#include "core/profile/client_data.h"
#include "trading/clients/client_component.h"

namespace torvane {

// The car has everything that the client insists on.
bool CheckIfNeedsPerfectlyMatched(const ClientData& client, const CarData& car);
ClientComponent::Reason EvaluateRefuseReason(const ClientData& client, const CarData& car, int price);

}  // namespace torvane
