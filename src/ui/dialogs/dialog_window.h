// The game's message box: a title, a message and up to three buttons. It is not queued: it shows at once, and showing
// it again replaces its content. Owned by UIManager's dialog layer.
#pragma once

#include "core/cars/car_data.h"
#include "platform/runtime/registry.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/windows/window.h"

namespace torvane {

class DialogWindow : public Window, public Singleton<DialogWindow> {
public:
    static constexpr float kFrameHeight = 670;

    DialogWindow();

    // One button. A tap beside the box counts as that button.
    void Show(std::string text, std::string title);
    // The same with a warning sign.
    void ShowError(std::string text, std::string title, std::string buttonText, Action acceptedCallback);
    // A button without a text is left out. Each runs its action once the box has begun to hide.
    void Show(std::string text, std::string titleText, Action acceptedCallback, Action canceledCallback,
              std::string acceptedText, std::string canceledText, float frameHeight = kFrameHeight);
    void Show(std::string text, std::string titleText, Action acceptedCallback, Action canceledCallback,
              Action thirdOptionCallback, std::string acceptedText, std::string canceledText,
              std::string thirdOptionText, float frameHeight = kFrameHeight);
    // Puts a picture, such as "icons/warning", beside the message now shown.
    void SetPicture(std::string_view art) const { layout.SetPicture(art); }

    // The subtype and the item's name are for analytics.
    void ShowInsufficientFunds(int missingCash, const std::string& isEventSubtype, const std::string& text = {});
    void ShowInsufficientGems(const std::string& itemName, int missingAmount);
    // Offers to buy a slot, or to quick-sell a car.
    void ShowNoSlotsPopup(CarData::Style style);
    // Not enough cash for a garage slot; unlike the standard dialog, it makes no report of its own.
    void ShowCannotAffordSlot();

    void Hide() override;

private:
    // Shown with what it says; the bare Show of a window is not for callers.
    using Window::Show;

    void OnWillShow() override;
    void Answer(Action action);
    void ShowPlain(std::string text, std::string title, std::string buttonText, Action accepted);
    void ShowRefill(std::string text, std::string title, std::string_view art, Action inShop);
    void BuySlot(CarData::Style style, int price);

    DialogLayout layout;
    Action acceptedCallback, canceledCallback, thirdOptionCallback;
    // The name under which a standard dialog's closing is reported; empty for a plain box.
    std::string popupName;
};

}  // namespace torvane
