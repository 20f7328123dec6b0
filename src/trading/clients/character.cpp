/*
 * Builds the picture's path from a remembered look and mood, so changing one keeps the other.
 */
#include "trading/clients/character.h"

#include "platform/kit/theme.h"

namespace torvane {
namespace {

constexpr unsigned kUniqueLookCount = 2;

}  // namespace

Character::Character(float diameter, int look) {
    Size(diameter, diameter).Background(theme::kSky, kRound);
    SetLook(look);
}

void Character::SetLook(int look) {
    // The unsigned cast brings negative numbers into range too: 23 gives 3, and -1 gives 5.
    face = std::to_string(static_cast<unsigned>(look) % kLookCount);
    SetMood(mood);
}

void Character::SetUniqueLook(int look) {
    face = "unique_" + std::to_string(static_cast<unsigned>(look) % kUniqueLookCount);
    SetMood(mood);
}

void Character::SetMood(std::string newMood) {
    mood = std::move(newMood);
    // Look 3 and a happy mood give faces/3_happy.
    SetArt("faces/" + face + "_" + mood);
}

void ClientAvatar::SetClient(int clientIndex, bool isUnique) {
    if (isUnique) {
        SetUniqueLook(clientIndex);
    } else {
        SetLook(clientIndex);
    }
    SetHappy();
}

}  // namespace torvane
