// The first screen: a loader while the game gets ready, and the login buttons when the player has to choose. Owned by
// the first scene.
#pragma once

#include "app/startup/splash_layout.h"
#include "ui/windows/window.h"

namespace torvane {

class LoginFlow;

class SplashWindow : public Window {
public:
    explicit SplashWindow(LoginFlow& flow) : Window({.isVisibleOnActivation = true}), flow(flow) {}

    void ShowLoader();
    void ShowLoginOptions();

private:
    void Awake() override;

    LoginFlow& flow;
    SplashLayout layout;
};

}  // namespace torvane
