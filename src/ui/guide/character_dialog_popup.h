// The speech bubble of the story characters, over a dimmer that can have a hole, with objects lifted above it and a
// pointing hand. Tutorials and hints drive it. It is switched on and off directly: ask IsActive(), not IsShown().
// Owned by UIManager's guide layer.
#pragma once

#include "platform/runtime/registry.h"
#include "ui/guide/character_dialog_layout.h"
#include "ui/guide/hand_pointer.h"
#include "ui/guide/highlights.h"
#include "ui/windows/window.h"

namespace torvane {

// TutorialFSM implements it.
class SkipTutorialHooks {
public:
    virtual ~SkipTutorialHooks() = default;
    virtual void SkipTutorial() {}
};

class CharacterDialogPopup : public Window, public Singleton<CharacterDialogPopup> {
public:
    using Character = StoryCharacter;
    enum class PopupPosition {
        Top,
        Middle,
        Bottom,
        BottomMiddle,
        BottomEdge,
        VeryBottomEdge,
        MiddleLower,
        MiddleHigher
    };

    static constexpr float kDefaultButtonWidth = 150;

    struct Speech {
        // Empty: only the character shows.
        std::string text;
        // Empty: no button; the bubble then closes from code or by a tap on a highlighted object.
        std::string acceptButtonText = "OK";
        PopupPosition popupPosition = PopupPosition::Middle;
        Character character = Character::Assistant;
        std::vector<Handle<Widget>> objectsToHighlight;
        // Runs however the bubble is closed.
        Action closePopupCallback;
        // Runs after that, when it was closed by a highlighted object's button.
        Action highlightedObjectClickCallback;
        // Closing leaves the time scale alone, where it would else set it to 1.
        bool moveToNextStep = false;
        bool showDimmer = true;
        float buttonWidth = kDefaultButtonWidth;
        // What the hand points at.
        Handle<Widget> targetTransform;
        // Puts the character on the other side.
        bool swapOrder = false;
        // Out of 255; 0 keeps the last.
        float dimmerStrength = 200;
        HandPointer::AnimationType animationType = HandPointer::AnimationType::Default;
        Vec2 customPointerPosition{0};
        // A tap anywhere closes it even without a button.
        bool forceCloseButton = false;
        // What must stay in sight: the bubble then stands at the nearest of the heights that covers none of it.
        std::vector<Handle<Widget>> keepClearOf;
    };

    CharacterDialogPopup();

    // Throws std::invalid_argument for a character or position that does not exist.
    void Show(Speech speech);
    // With a second button; a tap beside the buttons does nothing.
    void ShowChoice(Speech speech, std::string secondOptionButtonText, Action secondOptionClosePopupCallback);
    void ClosePopup();

    void HideHighlightedObjects() { highlights.PutBack(); }
    // The radius is a share of the canvas's reference width; x and y are shares of the screen from its bottom left.
    void EnableHole(bool enabled, float holeRadius = 0.42f, float x = 0.5f, float y = 0.55f);
    // Whether touches go through the hole. Closing the bubble ends that, though the hole stays until switched off.
    bool HoleEnabled() const { return holeEnabled; }
    void SetSkipButton(bool isVisible) {
        layout.skipButton->SetActive(isVisible);
        layout.skipBacking->SetActive(isVisible);
    }
    // The keys that the mayor hands over.
    void SetKeyImage(bool isVisible) { layout.key->SetActive(isVisible); }
    void ResetHandParent() { layout.handPointer->ChangeParent(*this); }
    void ResetCallbacks();

    static float BubbleHeightFor(std::string text);
    static float ButtonWidthFor(const std::string& acceptText, float wantedWidth);

private:
    // Shown with what it says; the bare Show of a window is not for callers.
    using Window::Show;

    void OnWillHide() override;
    void OnEnable() override { highlights.SetLayerVisible(true); }
    void OnDisable() override { highlights.SetLayerVisible(false); }
    void LateUpdate() override { PlaceHole(); }

    void CloseButton();
    void SecondOptionButton();
    void SkipTutorialButton();
    void ShowContent(const Speech& speech);
    void FadeIn();
    void PlaceHole();

    CharacterDialogLayout layout;
    Highlights highlights;
    Owner contentFades;
    Action closePopupCallback, secondOptionCallback;
    bool moveToNextStep = false;
    bool holeEnabled = false;
    Vec2 holePlace{0};
    float holeShare = 0;
};

JSON_ENUM(CharacterDialogPopup::PopupPosition, Top, Middle, Bottom, BottomMiddle, BottomEdge, VeryBottomEdge,
          MiddleLower, MiddleHigher)

}  // namespace torvane
