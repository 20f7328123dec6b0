// Takes the first scene from the version check, through a login and the choice of the save, to the game's scenes. The
// splash window shows what it announces. A component of the first scene.
#pragma once

#include "platform/runtime/node.h"

namespace torvane {

class LoginFlow : public Component {
public:
    // What the login buttons do.
    void LogInWithDevice();
    void LogInWithSocialNetwork();

    Event<> loaderWanted;
    Event<> loginOptionsWanted;

private:
    void Awake() override;
    void CheckForUpdates(bool isForced);
    void OfferLogin();
    void StartGame();
};

}  // namespace torvane
