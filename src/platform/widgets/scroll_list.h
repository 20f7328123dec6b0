// A clipped area whose content is dragged, coasts and springs back at the ends.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

enum class Direction { Horizontal, Vertical };

class ScrollList : public WidgetOf<ScrollList> {
public:
    explicit ScrollList(Direction direction = Direction::Vertical, float gap = 0);

    // The column or row to add the items to. Give it the padding.
    Widget& Content() const { return *content; }

    // From the start of the content, in canvas units.
    float Offset() const { return offset; }
    float MaxOffset() const;
    void ScrollTo(float target, float seconds = 0);
    // Brings a widget of the content to the start of the view.
    void ScrollTo(const Widget& item, float seconds = 0);
    // Off: the player cannot scroll, code still can.
    void SetScrollEnabled(bool value) { scrollEnabled = value; }

    Event<float> scrolled;

protected:
    void Update() override;
    Vec2 MeasureContent(float /*availableWidth*/) override;
    void ArrangeChildren() override;
    virtual void OnMoved() {}

private:
    void SetOffset(float value);
    void OnPointerDown(const Pointer& /*pointer*/) override { velocity = 0; }
    bool TakesDrag(Vec2 direction) const override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& /*pointer*/) override { isDragged = false; }
    bool OnWheel(float notches) override;
    void CollectTargets(std::vector<TouchTarget>& targets) override;

    int axis;
    Widget* content;
    float offset = 0, lastOffset = 0, velocity = 0;
    bool isDragged = false, scrollEnabled = true;
    Tween glide;
};

}  // namespace torvane
