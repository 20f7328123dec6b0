#include "platform/kit/text_field.h"

#include "platform/graphics/bidi.h"
#include "platform/graphics/utf8.h"
#include "platform/kit/kit.h"
#include "platform/text/graphemes.h"

namespace torvane {
namespace {

constexpr float kOneLineHeight = 112;
constexpr float kLineHeight = 56;

}  // namespace

TextField::TextField(std::string placeholder, int characterLimit)
    : placeholder(std::move(placeholder)),
      characterLimit(characterLimit),
      label(&kit::Strong(*this, "").FontSize(46).Literal()),
      caret(&Add<Widget>().Size(4, 56).Background(theme::kBrand)) {
    Height(kOneLineHeight).Background(theme::kWhite, 28).Padding({30, 0}).Row(4).BlocksTouch();
    ShowEditing(false);
}

TextField& TextField::Lines(int count) {
    label->Wrapped().Grow().AlignSelf(Align::Stretch);
    Height(kOneLineHeight + static_cast<float>(count - 1) * kLineHeight).Padding({30, 18});
    return *this;
}

void TextField::SetText(std::string value) {
    text = std::move(value);
    label->SetText(text.empty() && !caret->IsActive() ? placeholder : text);
    label->SetColor(text.empty() ? theme::kMuted : theme::kInk);
    // The caret stands where the typing goes on: to the left of a text that reads from the right.
    caret->SetSiblingIndex(ReadsFromRight(text) ? 0 : 1);
}

void TextField::ShowEditing(bool editing) {
    Border(editing ? theme::kBrand : theme::kMist, 4);
    caret->SetActive(editing);
    caret->KillTweens();
    caret->SetAlpha(1);
    if (editing) caret->TweenAlpha(0, 0.5f).Eased(Ease::InQuart).Loops(kForever, LoopType::Yoyo);
    SetText(text);
}

void TextField::BeginEditing() {
    GetCanvas().GiveKeyboardTo(this);
    ShowEditing(true);
}

void TextField::OnText(std::string_view utf8) {
    std::string longer = text;
    while (!utf8.empty()) {
        const char32_t code = TakeCharacter(utf8);
        const bool isControl = code < ' ' || (code >= 0x7F && code <= 0x9F);
        if (!isControl) AppendCharacter(longer, code);
    }
    // What the limit cuts off goes whole; a mark typed onto the last character joins it, and so still fits.
    // A text set longer than the limit is kept as it is.
    const std::string_view fits = FirstGraphemes(longer, static_cast<std::size_t>(characterLimit));
    if (fits.size() <= text.size()) return;
    SetText(std::string(fits));
    changed.Raise(text);
}

void TextField::OnKey(Key key) {
    if (key != Key::Backspace) return GetCanvas().GiveKeyboardTo(nullptr);
    if (text.empty()) return;
    SetText(std::string(WithoutLastGrapheme(text)));
    changed.Raise(text);
}

void TextField::OnKeyboardLost() {
    ShowEditing(false);
    if (IsActiveInHierarchy()) editingEnded.Raise(text);
}

void TextField::OnDisable() {
    if (caret->IsActive()) GetCanvas().GiveKeyboardTo(nullptr);
}

}  // namespace torvane
