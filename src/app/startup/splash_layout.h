// The look of the splash screen: the town under its sky, the logo, and at the foot the loader or the login buttons.
#pragma once

namespace torvane {

class Button;
class Widget;

struct SplashLayout {
    Widget* loader = nullptr;
    Widget* loginOptions = nullptr;
    Button* deviceLogin = nullptr;
    Button* socialLogin = nullptr;
};

SplashLayout BuildSplashLayout(Widget& root);

}  // namespace torvane
