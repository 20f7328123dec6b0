// What the game tells the player unasked: the gift after an update, the nudge towards the shop, and trouble with the
// save. Owned by the main scene.
#pragma once

#include "platform/runtime/node.h"
#include "platform/storage/local_store.h"

namespace torvane {

class DialogWindow;
class UIManager;

class GameNotices : public Component {
public:
    explicit GameNotices(UIManager& ui);

private:
    void TryShowUpdateReward();
    // What became of a save that could not be read or written, and where the old one is.
    void TellOfTheSave();
    void TellWhySavingFailed(LocalStore::WriteProblem problem);
    void ShowShopIntroduction();
    void Warn(std::string text, std::string title);

    // A box of its own in front of everything, so that a warning neither replaces a question nor hides behind a lesson.
    DialogWindow& warningBox;
};

}  // namespace torvane
