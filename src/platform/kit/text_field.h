// Typed text on one line, or wrapped over a few for a longer answer; always shown literally.
#pragma once

#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"

namespace torvane {

class TextField : public WidgetOf<TextField, TextReceiver> {
public:
    // The limit counts characters as a reader does (graphemes), not bytes or code points.
    TextField(std::string placeholder, int characterLimit);
    // Wraps the text over this many lines, and shrinks it once they are full, so that all that was typed stays in
    // sight.
    TextField& Lines(int count);

    // Does not raise `changed`.
    void SetText(std::string value);
    const std::string& Text() const { return text; }
    void BeginEditing();

    Event<const std::string&> changed;
    // On Enter, and on a touch elsewhere.
    Event<const std::string&> editingEnded;

private:
    void OnText(std::string_view utf8) override;
    void OnKey(Key key) override;
    void OnKeyboardLost() override;
    void OnTap(const Pointer& /*pointer*/) override { BeginEditing(); }
    void OnDisable() override;
    void CollectTargets(std::vector<TouchTarget>& targets) override { targets.push_back(TargetOfKind("input")); }
    void ShowEditing(bool editing);

    std::string text, placeholder;
    int characterLimit;
    Label* label;
    Widget* caret;
};

}  // namespace torvane
