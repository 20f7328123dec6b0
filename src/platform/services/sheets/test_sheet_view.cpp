/*
 * Draws the front sheet of the game's TestSheets queue and sends the player's answer back to it. A
 * change of the current sheet tears down all widgets and builds them anew, and the buttons answer
 * the queue rather than close anything themselves. The countdown and the text field both decide
 * whether the accept button works, through RefreshAcceptButton.
 */
#include "platform/services/sheets/test_sheet_view.h"

#include <fmt/format.h>

#include "platform/kit/kit.h"
#include "platform/kit/text_field.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/registry.h"
#include "platform/services/sheets/test_sheet.h"

namespace torvane {
namespace {

constexpr float kRadius = 56;
constexpr int kLongestInput = 24;

}  // namespace

void TestSheetView::Awake() {
    Fill();
    PerGame<TestSheets>().currentChanged.Subscribe(*this, [this] { Rebuild(); });
    // A sheet may have been queued before this view subscribed.
    Rebuild();
}

void TestSheetView::Update() {
    // The frame that brings the countdown to zero still gets past this line, and its refresh is
    // what enables the button.
    if (secondsToWait <= 0) return;
    secondsToWait -= Time().RealDelta();
    RefreshAcceptButton();
}

void TestSheetView::Rebuild() {
    DestroyChildren();
    // Both pointed to children that are now destroyed, and Update and TypedText go by them.
    input = nullptr;
    accept = nullptr;
    const TestSheetContent* content = PerGame<TestSheets>().Current();
    secondsToWait = content ? content->acceptAfterSeconds : 0;
    if (!content) return;

    Add<Widget>().Fill().Background(theme::kDim).BlocksTouch();
    // The lower corners lie below the screen's edge.
    Widget& sheet = Add<Widget>().Width(1080).At(anchor::kBottom, {0, kRadius}).Background(theme::kWhite, kRadius);
    // The bottom padding makes up for the part below the screen's edge: of 64 + 56 = 120, 56 are
    // hidden and 64 remain in sight.
    sheet.Column(28).Padding({64, 44, 64, 64 + kRadius}).BlocksTouch();
    AddBody(sheet, *content);
    AddButtons(sheet, *content);
    RefreshAcceptButton();

    const Vec2 rest = sheet.Position();
    sheet.SetPosition(rest + Vec2(0, 240));
    sheet.TweenPosition(rest, 0.2f);
}

void TestSheetView::AddBody(Widget& sheet, const TestSheetContent& content) {
    kit::Pill(sheet, "TEST: NOT A REAL SERVICE", theme::kGold).AlignSelf(Align::Center);
    kit::Title(sheet, content.title).Literal().Centered();
    if (!content.picture.empty()) kit::Icon(sheet, content.picture, 280).AlignSelf(Align::Center);
    if (!content.text.empty()) kit::Body(sheet, content.text).Literal().Centered();
    if (!content.highlight.empty()) kit::Title(sheet, content.highlight).Literal().Tint(theme::kBrand).Centered();
    if (content.inputHint.empty()) return;
    input = &sheet.Add<TextField>(content.inputHint, kLongestInput).Named("sheet-input");
    input->SetText(content.inputText);
    // The field itself is the subscriber, not the view, which outlives it.
    input->changed.Subscribe(*input, [this](const std::string&) { RefreshAcceptButton(); });
}

void TestSheetView::AddButtons(Widget& sheet, const TestSheetContent& content) {
    Widget& row = kit::Row(sheet).Margin({0, 16, 0, 0});
    const auto addButton = [&](const std::string& text, Color color, bool accepts) -> SolidButton& {
        SolidButton& button = kit::Button(row, text, color).Named(accepts ? "sheet-accept" : "sheet-decline").Grow();
        button.OnClick(*this, [this, accepts] { PerGame<TestSheets>().Answer({accepts, TypedText()}); });
        return button;
    };
    if (!content.decline.empty()) addButton(content.decline, theme::kMist, false);
    if (!content.accept.empty()) accept = &addButton(content.accept, theme::kBrand, true);
    acceptText = content.accept;
}

void TestSheetView::RefreshAcceptButton() {
    if (!accept) return;
    const bool isWaiting = secondsToWait > 0;
    // Rounded up, so that 2.3 seconds show as 3 and the count never reads 0 while the button is
    // still blocked.
    accept->SetText(isWaiting ? fmt::format("{} ({:.0f})", acceptText, std::ceil(secondsToWait)) : acceptText);
    accept->SetInteractable(!isWaiting && (!input || !TypedText().empty()));
}

std::string TestSheetView::TypedText() const {
    if (!input) return {};
    const std::string& text = input->Text();
    const std::size_t first = text.find_first_not_of(" \t");
    // For " ab " first is 1 and the last match is 2, which gives a length of 2.
    return first == text.npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace torvane
