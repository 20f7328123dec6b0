// Makes up clients: the car that each asks for, and the budget. BarteringManager owns it.
#pragma once

#include "core/profile/client_data.h"

namespace torvane {

class ClientGenerator {
public:
    // From this many sales every client is unique, until the player has been introduced to one.
    static constexpr int kCarsSoldIntervalForUniqueClient = 35;

    // Takes the price bounds from the catalogue as it is now.
    ClientGenerator();

    ClientPtr MakeClient(int id) const;
    // The tutorial's client, who wants just that car and can pay double.
    static ClientPtr MakeInitialClient(const CarData& initialCar);
    int DrawBudget(int carValue) const;

    // The values of the shabbiest truck and of the finest supercar.
    const int minCarPrice;
    const int maxCarPrice;
};

namespace Utility {
// The same model as one of the player's cars and about as old; any regular car while the garage is empty.
CarPtr GetMatchingCar();
}  // namespace Utility

}  // namespace torvane
