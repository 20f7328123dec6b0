// Makes a profile fit to play: a new one for a new player, or a stored one with whatever older versions of the game
// or a damaged document left out or got wrong.
#pragma once

#include "core/profile/player_profile.h"

namespace torvane {

// Cars that the catalogue cannot value are taken out of play and kept in the local store, under a key that starts so.
inline constexpr const char* kSetAsideCarsKey = "INVENTORY_CARS";

PlayerProfile CreateNewPlayerProfile();

// Afterwards every car is in the catalogue, every style has its garage, and a client is either complete or absent.
void RepairProfile(PlayerProfile& profile);
// Takes over the offers that older saves kept in the profile, and drops those that cannot be shown.
void RepairMarket(MarketData& market, PlayerProfile& profile);

}  // namespace torvane
