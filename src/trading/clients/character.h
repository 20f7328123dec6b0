// The faces of the townspeople: clients, the owners of cars on the map, and the harbour's bidders. Each is a widget,
// owned by its parent.
#pragma once

#include "platform/widgets/image.h"

namespace torvane {

// One person on a disc, with one of three expressions.
class Character : public WidgetOf<Character, Image> {
public:
    // The everyday looks; even ones are men, odd ones women.
    static constexpr int kLookCount = 10;

    explicit Character(float diameter, int look = 0);

    // Any number will do: it wraps around.
    void SetLook(int look);
    // One of the celebrities who deal in unique cars.
    void SetUniqueLook(int look);
    void SetHappy() { SetMood("happy"); }
    void SetNeutral() { SetMood("neutral"); }
    void SetSad() { SetMood("sad"); }

private:
    void SetMood(std::string newMood);

    std::string face;
    std::string mood = "neutral";
};

// A client's face, chosen by the client's spriteIndex.
class ClientAvatar : public WidgetOf<ClientAvatar, Character> {
public:
    using WidgetOf::WidgetOf;

    // Clients arrive smiling.
    void SetClient(int clientIndex, bool isUnique = false);
};

}  // namespace torvane
