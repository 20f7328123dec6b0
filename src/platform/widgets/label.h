// A piece of rich text. It is as large as its text unless the layout says otherwise, and then shrinks to fit.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class Label : public WidgetOf<Label> {
public:
    explicit Label(std::string text = {}, TextStyle style = {}, Color color = Color::Black())
        : text(std::move(text)), style(style), color(color) {}

    void SetText(std::string value);
    const std::string& Text() const { return text; }
    void SetColor(Color value) override { color = value; }
    Color GetColor() const override { return color; }

    Label& Tint(Color value);
    Label& FontSize(float size);
    Label& Weight(FontWeight weight);
    Label& Aligned(Align align);
    Label& Centered() { return Aligned(Align::Center); }
    Label& Wrapped();
    // Shows tags as they stand. For names and whatever else comes from outside.
    Label& Literal();
    // A copy underneath, for text on a picture or a bright colour.
    Label& DropShadow(Color value = Color::Black().WithAlpha(0.25f));
    // Makes the label take touches, and calls back with the id of a tapped <link>.
    Label& OnLink(std::function<void(const std::string&)> handler);
    std::optional<std::string> LinkAt(Vec2 canvasPoint);
    // Whether the text did not fit its box even at half its size, so that it ends in an ellipsis.
    bool IsShortened();
    // Where its text is drawn, which may be less than its box, in its own coordinates.
    Rect TextRect() { return {TextCorner().x, TextCorner().y, Fitted().Size().x, Fitted().Size().y}; }

protected:
    void Draw(Painter& painter) override;
    Vec2 MeasureContent(float availableWidth) override;
    void OnTap(const Pointer& pointer) override;
    std::string VisibleText() const override;
    void CollectTargets(std::vector<TouchTarget>& targets) override;

private:
    Label& Changed();
    const TextLayout& Fitted();
    Vec2 TextCorner();

    std::string text;
    TextStyle style;
    Color color, dropShadow = Color::Clear();
    std::function<void(const std::string&)> linkHandler;
    // The text with all the room it wants, and as it fits into `fittedBox`.
    std::optional<TextLayout> natural;
    TextLayout fitted;
    Vec2 fittedBox{kAuto};
};

}  // namespace torvane
