// Shows the current test sheet at the foot of the screen, as a phone shows its own. Add one to a layer of the order
// CanvasLayer::kSystemOrder that lasts for the whole run.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class SolidButton;
class TextField;
struct TestSheetContent;

class TestSheetView : public Widget {
private:
    void Awake() override;
    void Update() override;

    void Rebuild();
    void AddBody(Widget& sheet, const TestSheetContent& content);
    void AddButtons(Widget& sheet, const TestSheetContent& content);
    void RefreshAcceptButton();
    std::string TypedText() const;

    // Null where the current sheet has none.
    TextField* input = nullptr;
    SolidButton* accept = nullptr;
    std::string acceptText;
    float secondsToWait = 0;
};

}  // namespace torvane
