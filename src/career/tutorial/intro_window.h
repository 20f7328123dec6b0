// The illustrated pages that tell how the player comes to town, and the flight there. It shows itself when added to a
// layer, and destroys itself at its end.
#pragma once

#include "career/tutorial/intro_layout.h"

namespace torvane {

class IntroWindow : public Widget {
public:
    explicit IntroWindow(Action onEnd);

private:
    void OnTapped();
    void ShowNextPage();
    void FlyToTown();
    void End();

    IntroLayout layout;
    Action onEnd;
    std::size_t nextPageIndex = 0;
    bool allowToContinue = true;
};

}  // namespace torvane
