/*
 * Builds two pickers whose state is an index into a list of texts. In both, a tap goes through
 * Select, which updates the index and the look, and the tap handler then raises `changed`; calls
 * to Select from code therefore stay silent. Tabs builds its buttons once and recolours them,
 * while Dropdown builds its menu afresh on each opening, so the rows match the current options and
 * selection.
 */
#include "platform/kit/choices.h"

#include "platform/kit/kit.h"
#include "platform/widgets/canvas.h"

namespace torvane {

Tabs::Tabs(const std::vector<std::string>& options) {
    Height(100).Background(theme::kMist, 32).Padding(8).Row(8, Align::Stretch);
    for (const std::string& option : options) {
        Button& tab = Add<Button>().Named(option).Grow().Padding({12, 0}).Background(Color::Clear(), 26);
        kit::Strong(tab, option).FontSize(38);
        // The index is the size before the push_back below, so the first tab gets 0; pushing first
        // would shift every index by one.
        tab.OnClick(*this, [this, index = static_cast<int>(tabs.size())] {
            if (index == selected) return;
            Select(index);
            changed.Raise(index);
        });
        tabs.push_back(&tab);
    }
    Select(0);
}

void Tabs::Select(int index) {
    selected = index;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->SetColor(i == index ? theme::kBrand : Color::Clear());
        tabs[i]->FindFirst<Label>()->SetColor(i == index ? theme::kWhite : theme::kMuted);
    }
}

// The caption is added before the chevron and grows, which pushes the chevron to the right end.
Dropdown::Dropdown(std::vector<std::string> options) : caption(&kit::Strong(*this, "").Grow()) {
    Size(330, 88).Background(theme::kWhite, 30).Shadow(theme::kShadow, 5).Padding({30, 0, 22, 0}).Row(12);
    kit::Glyph(*this, "chevron_down", 48, theme::kMuted);
    SetOptions(std::move(options));
    OnClick(*this, [this] { Open(); });
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // An open menu still lists the former options, and its rows hold indices into them.
    Close();
    // Keeps the index if it still fits: with 3 selected, five new texts keep 3 and two new texts
    // fall back to 0.
    Select(selected);
}

void Dropdown::Select(int index) {
    // A negative or too large index becomes 0, as does any index while there are no options; the
    // caption is then blank.
    selected = index >= 0 && index < std::ssize(options) ? index : 0;
    caption->SetText(options.empty() ? "" : options[selected]);
}

void Dropdown::Close() {
    if (menu) menu->Destroy();
}

void Dropdown::Open() {
    constexpr float kRowHeight = 92, kPadding = 12;
    // Below a plain node, since a layer covers the canvas only when its parent is no widget.
    menu = Add<Node>();
    auto& layer = menu->Add<CanvasLayer>(CanvasLayer::kMenuOrder);
    layer.Add<Dimmer>(theme::kInk.WithAlpha(0.15f)).tapped.Subscribe(*this, [this] { Close(); });

    const Rect button = CanvasRect();
    const float height = kRowHeight * static_cast<float>(options.size()) + 2 * kPadding;
    // Hangs the card under the button, or higher if it would run off the canvas. Three options
    // make it 3 * 92 + 24 = 300 high; on a canvas 1920 high, top is at most 1608, so a button
    // ending at 1700 gets 1608 instead of 1712.
    const float top = std::min(button.Max().y + kPadding, GetCanvas().Size().y - height - kPadding);
    Widget& card =
        kit::Card(layer, 0, kPadding).At(anchor::kTopLeft, {button.x, top}).Width(button.w).Pivot(anchor::kTop);
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& row = card.Add<Button>().Silent().Named(options[index]).Height(kRowHeight).Padding({18, 0});
        row.Background(index == selected ? theme::kBrandLight : Color::Clear(), 24).Row();
        kit::Strong(row, options[index]);
        row.OnClick(*this, [this, index] {
            // Closing comes before the comparison, so that tapping the current option also
            // dismisses the menu.
            Close();
            if (index == selected) return;
            Select(index);
            changed.Raise(index);
        });
    }
    // With the pivot at the top, the card unrolls downwards from 70% of its height.
    card.SetScale({1, 0.7f});
    card.TweenScale(1, 0.15f).Eased(Ease::OutBack);
}

}  // namespace torvane
