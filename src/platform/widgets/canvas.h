// The screen that all widgets share: it scales them to the window, draws them and routes the finger to them. There is
// one to a game, reached through GetCanvas(). Widgets get onto it inside a CanvasLayer.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

enum class Key { Backspace, Enter, Escape };

// Whoever has the keyboard.
class TextReceiver : public Widget {
public:
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnKeyboardLost() = 0;
};

// A widget that covers the canvas, added anywhere in a scene: root.Add<CanvasLayer>(10). Higher orders are in front.
class CanvasLayer : public Widget {
public:
    // Above all of the game's own layers: open dropdowns, and then the sheets of outside services.
    static constexpr int kMenuOrder = 9000, kSystemOrder = 10000;

    explicit CanvasLayer(int order = 0);
    int Order() const { return order; }

private:
    int order;
};

struct ScreenDescription {
    std::vector<std::string> texts;
    // Where each of them is drawn, in window pixels.
    std::vector<Rect> textBoxes;
    // Those of them that did not fit their boxes, even shrunk, and end in an ellipsis.
    std::vector<std::string> cutTexts;
    // In window pixels.
    std::vector<TouchTarget> targets;
};

class Canvas {
public:
    // The canvas is never smaller. A taller window makes it taller and a wider one wider, up to 3:4.
    static constexpr Vec2 kReferenceSize{1080, 1920};

    Canvas() { Resize({540, 960}); }

    void Resize(Vec2 windowPixels);
    Vec2 Size() const { return size; }
    float PixelsPerUnit() const { return toPixels.axisX.x; }
    Vec2 ToPixels(Vec2 canvasPoint) const { return toPixels.Apply(canvasPoint); }
    Vec2 FromPixels(Vec2 pixel) const { return (pixel - toPixels.origin) / PixelsPerUnit(); }

    // Between the painter's BeginFrame and EndFrame.
    void Draw(Painter& painter);
    // Lets the large drawings that the next frame shows be made side by side, and before there is a painter, beside
    // whatever comes first. Draw does this itself.
    void ForeseePictures(RasterCache* rasters);
    // What can be read, and what a touch would reach, right now.
    ScreenDescription Describe();
    // Where the texts that can be read now stand, in canvas units, as if `seeThrough` and what it holds were not drawn.
    std::vector<Rect> TextBoxesInSight(const Widget* seeThrough = nullptr);

    // From the window, in pixels.
    void PointerDown(Vec2 pixel);
    void PointerMove(Vec2 pixel);
    void PointerUp(Vec2 pixel);
    // Above 1 zooms in. Both act where the pointer last was.
    void Pinch(float factor);
    void Wheel(float notches);
    void TypeText(std::string_view utf8);
    void PressKey(Key key);
    bool WantsText() const { return keyboardOwner && keyboardOwner->AcceptsInput(); }
    void GiveKeyboardTo(TextReceiver* receiver);

    // The game-wide input lock. Switching it off ends a press without a tap. Sheets of outside services still work.
    void SetInputEnabled(bool enabled);
    bool IsInputEnabled() const { return inputEnabled; }
    // Lets go of whatever the finger holds, without a tap; it takes nothing more until it comes down again.
    void EndGesture();
    // True while the finger is down, whatever it is on.
    bool IsPointerDown() const { return pointerIsDown; }
    const Pointer& GetPointer() const { return pointer; }
    // The widget that would get a press there.
    Widget* WidgetAt(Vec2 canvasPoint);

    // Whatever the finger is on, and before that widget hears of it. Not while input is locked.
    Event<const Pointer&> pointerPressed, pointerReleased;

private:
    friend class CanvasLayer;
    struct Sighting;

    std::vector<CanvasLayer*> LaidOutLayers();
    void DrawWidget(Painter& painter, Widget& widget, const Transform2D& localToPixels);
    void ForeseeWidget(Widget& widget, const Transform2D& localToPixels, const Rect& clip, float alpha,
                       RasterCache* rasters);
    static Widget* HitTest(Widget& widget, const Transform2D& localToCanvas, Vec2 point);
    static void Sight(Widget& widget, const Transform2D& localToCanvas, Rect clip, float alpha,
                      std::vector<Sighting>& seen);
    std::vector<Sighting> SightAll();
    // The box of a sighted text that is readable: not too faint, and not covered by something drawn after it.
    static std::optional<Rect> ReadableTextBox(std::vector<Sighting>::const_iterator sighting,
                                               std::vector<Sighting>::const_iterator end, const Widget* seeThrough);
    bool MoveIntoReach(TouchTarget& target, const Sighting& owner);
    bool Reacts(Widget* widget) const;
    void EndPress();
    bool OfferUpwards(bool (Widget::*handler)(float), float amount);

    Vec2 size{0};
    Transform2D toPixels;
    std::vector<Handle<CanvasLayer>> layers;

    Pointer pointer{kReferenceSize / 2.0f};
    bool pointerIsDown = false, inputEnabled = true;
    // `touched` is under the press even when it does not react, so that a list scrolls from a button that is off.
    Handle<Widget> touched, pressed, dragged;
    Handle<TextReceiver> keyboardOwner;
};

Canvas& GetCanvas();

}  // namespace torvane
