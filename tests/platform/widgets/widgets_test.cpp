/*
 * Drives the interface as a player would: the fixture owns a runtime and a canvas layer, and its
 * Drag and Tap send pointer events while frames advance. The tests build small trees of widgets
 * under root, act on them, and read back sizes, the click count or the canvas's own description of
 * what it shows. Positions are given in canvas units and converted to window pixels on the way in.
 * Layout is usually read right after a change with no frame in between, so it has to be up to date
 * whenever it is asked for.
 */
#include <gmock/gmock.h>

#include "platform/kit/choices.h"
#include "platform/kit/kit.h"
#include "platform/kit/slider.h"
#include "platform/kit/text_field.h"
#include "platform/runtime/runtime.h"
#include "platform/widgets/recycling_list.h"

namespace torvane {
namespace {

using testing::ElementsAre;

struct WidgetsTest : testing::Test {
    // Must stay first: the initialisers below reach for the canvas and the scenes, and members are
    // built in this order.
    Runtime runtime;
    Canvas& canvas = GetCanvas();
    Widget& root = Scenes().Kept().Add<CanvasLayer>();
    // Shared by all buttons from CountingButton, so a test with several of them sees only the sum.
    int clicks = 0;

    Button& CountingButton(Widget& parent) {
        Button& button = parent.Add<Button>().Named("counter").Size(200, 100);
        button.OnClick(root, [this] { ++clicks; });
        return button;
    }
    // Moves in ten steps with a frame after each, so the gesture lasts a sixth of a second and has
    // a speed when it is released. The last step already lies on the end point, where the pointer
    // then goes up.
    void Drag(Vec2 from, Vec2 to) {
        canvas.PointerDown(canvas.ToPixels(from));
        for (int step = 1; step <= 10; ++step) {
            canvas.PointerMove(canvas.ToPixels(Lerp(from, to, static_cast<float>(step) / 10)));
            runtime.RunFrame(1.0 / 60);
        }
        canvas.PointerUp(canvas.ToPixels(to));
    }
    // A drag without distance: the pointer rests for ten frames between press and release.
    void Tap(Vec2 point) { Drag(point, point); }
    void Tap(const Widget& widget) { Tap(widget.CanvasCenter()); }
};

TEST_F(WidgetsTest, TheCanvasGrowsWithTheWindowsShape) {
    // A narrower window makes the canvas taller, 540 by 1170 giving 1080 by 2340. A wider one
    // widens it only up to 1440 by 1920, so 720 by 960 and 1920 by 960 get the same size. The
    // second check keeps the canvas centred in the window even when there is room left at the
    // sides.
    for (const auto& [window, size] : {std::pair(Vec2(540, 960), Vec2(1080, 1920)),
                                       {{540, 1170}, {1080, 2340}},
                                       {{720, 960}, {1440, 1920}},
                                       {{1920, 960}, {1440, 1920}}}) {
        canvas.Resize(window);
        EXPECT_EQ(root.GetSize(), size);
        EXPECT_EQ(canvas.ToPixels(size / 2.0f), window / 2.0f);
    }
}

TEST_F(WidgetsTest, ARowSharesItsRoomAndACardGrowsWithWrappedText) {
    Widget& card = kit::Card(root, 0, 20).At(anchor::kTopLeft).Width(640);
    Widget& row = kit::Row(card, 10);
    Widget& fixed = row.Add<Widget>().Size(190, 10);
    Label& text = kit::Body(row, "Short").Grow();
    const float oneLine = card.GetSize().y;
    // The padding of 20, the fixed 190 and the gap of 10 put the text at 220. Of the 640, the two
    // paddings leave 600, and the fixed widget with its gap takes 200 of that, so 400 remain.
    EXPECT_EQ(text.CanvasRect().x, 220);
    EXPECT_EQ(text.GetSize().x, 400);

    text.SetText("A text that is far too long to fit into one line of this card");
    EXPECT_GT(card.GetSize().y, oneLine + 40);
    // An inactive child gives up its gap as well as its width, so the text gets the full 600 and
    // not 590.
    fixed.SetActive(false);
    EXPECT_EQ(text.GetSize().x, 600);
}

TEST_F(WidgetsTest, TheScreenNamesTheTextsCutToAnEllipsisButNotThoseThatOnlyShrank) {
    Widget& card = kit::Column(root, 10, Align::Start).At(anchor::kTopLeft);
    kit::Strong(card, "Fits");
    Label& shrunk = kit::Strong(card, "Shrinks a little to fit");
    Label& cut = kit::Strong(card, "Montgomery #12345678 Motors");
    Label& hidden = kit::Strong(card, "Far too long for its box, but hidden");
    // Below half of the room they want, texts end in an ellipsis.
    shrunk.Width(shrunk.GetSize().x * 0.7f);
    // At 0.3 of its natural width this text falls below the limit and is cut, while the 0.7 above
    // leaves room to shrink. The hidden label is just as narrow, but nobody can see it, so it must
    // not be listed.
    cut.Width(cut.GetSize().x * 0.3f);
    hidden.Width(hidden.GetSize().x * 0.3f).SetActive(false);

    EXPECT_FALSE(shrunk.IsShortened());
    EXPECT_THAT(canvas.Describe().cutTexts, ElementsAre("Montgomery #12345678 Motors"));
    cut.Width(kAuto);
    EXPECT_THAT(canvas.Describe().cutTexts, testing::IsEmpty());
}

TEST_F(WidgetsTest, ATapNeedsInputFromPressToRelease) {
    Widget& group = root.Add<Widget>();
    Button& button = CountingButton(group);
    // The button is 200 wide and the pointer leaves it by 400 before the release.
    Drag(button.CanvasCenter(), button.CanvasCenter() + Vec2(400, 0));
    group.SetInteractable(false);
    Tap(button);
    group.SetInteractable(true);
    canvas.PointerDown(canvas.ToPixels(button.CanvasCenter()));
    // Switching input off between press and release must cancel the press, even though input is on
    // again when the pointer goes up.
    canvas.SetInputEnabled(false);
    canvas.SetInputEnabled(true);
    canvas.PointerUp(canvas.ToPixels(button.CanvasCenter()));
    EXPECT_EQ(clicks, 0);

    // This handler joins the counting one and does not replace it, as the single click counted
    // below shows. It destroys the button's parent while the click is still being delivered, and
    // the frames that follow must survive that.
    button.OnClick(root, [&] { group.Destroy(); });
    Tap(button);
    runtime.RunFor(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, OnlyLiftedWidgetsAndTheHoleAreReachedThroughADimmer) {
    Button& button = CountingButton(root);
    Dimmer& dimmer = root.Add<Dimmer>(theme::kDim);
    Tap(button);
    EXPECT_TRUE(canvas.Describe().targets.empty());

    // The new widget is added after the dimmer and so lies above it. Drawing the button there
    // lifts it without changing its parent, and passing nullptr puts it back beneath.
    button.DrawIn(&root.Add<Widget>());
    Tap(button);
    EXPECT_EQ(canvas.Describe().targets.at(0).name, "counter");
    button.DrawIn(nullptr);
    Tap(button);
    dimmer.SetHole(button.CanvasCenter(), 50);
    Tap(button);
    // Of the four taps, the lifted one and the one through the hole count.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ReparentingKeepsThePlaceOnScreen) {
    Widget& column = kit::Column(root).At(anchor::kTopLeft, {70, 300});
    Button& button = CountingButton(column);
    const Rect before = button.CanvasRect();
    Widget& other = root.Add<Widget>().Size(500, 500).At(anchor::kBottomRight);
    // The new parent's scale has to be balanced too: keeping the position alone would show the
    // button at twice its size.
    other.SetScale(2);
    button.Reparent(other);
    EXPECT_EQ(button.CanvasRect(), before);
}

TEST_F(WidgetsTest, AListScrollsFromItsButtonsWithFewCellsAndSettlesWithinItsEnds) {
    auto& list = root.Add<RecyclingList>(100.0f, 0.0f).Size(200, 500);
    int made = 0;
    // The comma expression counts a cell when it is made. Binding an index to an existing cell
    // runs the second function and leaves the count alone.
    list.SetSource<Button>([&](Widget& parent) -> Button& { return ++made, CountingButton(parent); },
                           [](Button& cell, int index) { cell.Named(std::to_string(index)); });
    list.Reload(1000);
    // The drag begins on a button, yet it must scroll the list and not click.
    Drag(list.CanvasCenter() + Vec2(0, 200), list.CanvasCenter() - Vec2(0, 200));
    const float released = list.Offset();
    runtime.RunFor(4);
    EXPECT_GT(list.Offset(), released + 100);
    EXPECT_EQ(clicks, 0);
    // Five cells of 100 fill the height of 500 and a sixth shows when the offset falls between
    // two, so seven leaves one to spare for 1000 entries.
    EXPECT_LE(made, 7);
    // The centre lies 250 below the top edge: at an offset of 620 it is 870 into the content,
    // which is cell 8.
    EXPECT_EQ(canvas.WidgetAt(list.CanvasCenter())->Name(),
              std::to_string(static_cast<int>(list.Offset() + 250) / 100));

    // Two cells need 200 of the 500, so there is nothing to scroll and a pull must spring back to
    // zero.
    list.Reload(2);
    Drag(list.CanvasCenter(), list.CanvasCenter() + Vec2(0, 300));
    runtime.RunFor(2);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(list.VisibleCells().size(), 2U);
}

TEST_F(WidgetsTest, ControlsReportWhatThePlayerChose) {
    Widget& column = kit::Column(root).Width(800);
    auto& dropdown = column.Add<Dropdown>(std::vector<std::string>{"All", "Trucks"});
    Slider& slider = column.Add<Slider>();
    auto& field = column.Add<TextField>("Name", 3);

    Tap(dropdown);
    // Gives the list of choices time to open before one of them is tapped.
    runtime.RunFor(0.5);
    Tap(*dropdown.FindFirst<Button>("Trucks"));
    EXPECT_EQ(dropdown.Selected(), 1);

    slider.SetRange(100, 300);
    // The middle of the track is halfway between 100 and 300.
    Drag(slider.Knob().CanvasCenter(), slider.Track().CanvasCenter());
    EXPECT_NEAR(slider.Value(), 200, 0.01);

    Tap(field);
    canvas.TypeText("Żółw");
    canvas.PressKey(Key::Backspace);
    // The limit of 3 keeps "Żół", and Backspace then leaves "Żó". "All" is missing because the
    // list has closed and the dropdown shows its choice.
    EXPECT_THAT(canvas.Describe().texts, ElementsAre("Trucks", "Żó"));
}

// The limit counts what a reader counts, and neither it nor Backspace leaves half of a character.
TEST_F(WidgetsTest, ATextFieldCountsAndCutsWholeCharacters) {
    struct Case {
        const char* typed;
        const char* kept;
        const char* afterBackspace;
    };
    const char* family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // Case holds bare pointers, so these strings need names that outlive the loop; temporaries
    // would be gone before the first check.
    const std::string families = std::string(family) + family + family + family;
    const std::string threeFamilies = std::string(family) + family + family;
    const std::string twoFamilies = std::string(family) + family;
    for (const auto& [typed, kept, afterBackspace] : {
             Case{"abcd", "abc", "ab"},
             {families.c_str(), threeFamilies.c_str(), twoFamilies.c_str()},
             // Zalgo: every letter carries a heap of marks.
             {"Z\u0351\u0358\u0336a\u0352\u0337l\u035Bg\u0322o", "Z\u0351\u0358\u0336a\u0352\u0337l\u035B",
              "Z\u0351\u0358\u0336a\u0352\u0337"},
             {"\U0001F44D\U0001F3FDab", "\U0001F44D\U0001F3FDab", "\U0001F44D\U0001F3FDa"},  // a skin tone
             {"\U0001F1EE\U0001F1F9\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EA\U0001F1F8",
              "\U0001F1EE\U0001F1F9\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA",
              "\U0001F1EE\U0001F1F9\U0001F1EB\U0001F1F7"},
             {"e\u0301te\u0301", "e\u0301te\u0301", "e\u0301t"},
             {"a\u0085b\u009Fcd", "abc", "ab"},  // C1 controls are not typed
         }) {
        // A new field for each case, destroyed at the end so that it cannot receive the next
        // case's typing.
        auto& field = root.Add<TextField>("Name", 3);
        field.BeginEditing();
        canvas.TypeText(typed);
        EXPECT_EQ(field.Text(), kept) << typed;
        canvas.PressKey(Key::Backspace);
        EXPECT_EQ(field.Text(), afterBackspace) << typed;
        field.Destroy();
    }
}

// What a 3D view behind a widget may leave unrendered: only rows that the widget's own background surely paints.
TEST_F(WidgetsTest, AWidgetIsOpaqueOnlyWhereItsBackgroundSurelyPaintsEveryPixel) {
    Widget& clip = root.Add<Widget>().Fill({0, 100, 0, 0}).ClipChildren();
    Widget& sheet = clip.Add<Widget>().Span({0, 0.5f}, {1, 1}).Background(Color::White(), 40);
    const Rect full = sheet.CanvasRect();
    // The corners have a radius of 40, so the rows within 40 of the top and bottom are not painted
    // across their full width. Taken from top to bottom, the same holds for the columns at the
    // left and right.
    EXPECT_EQ(sheet.OpaqueCanvasRect(), full.Inset({0, 40, 0, 40}));
    EXPECT_EQ(sheet.OpaqueCanvasRect(Widget::Across::TopToBottom), full.Inset({40, 0, 40, 0}));

    // Moved up past the parent's edge, the sheet may claim only what is still visible, and the
    // parent begins 100 below the top.
    sheet.SetPosition({0, -1500});
    EXPECT_EQ(sheet.OpaqueCanvasRect().y, 100) << "the clipping parent cuts it";
    sheet.SetPosition({0, 0});

    // Passing true applies the obstacle and false takes it back, so each entry starts from the
    // same opaque sheet. Even an alpha of 0.99 on the parent is enough to let something show
    // through.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> spoilers{
        {"inactive", [&](bool on) { sheet.SetActive(!on); }},
        {"translucent", [&](bool on) { sheet.Background(Color::White().WithAlpha(on ? 0.9f : 1), 40); }},
        {"faded with its parent", [&](bool on) { clip.SetAlpha(on ? 0.99f : 1); }},
        {"turned", [&](bool on) { sheet.SetRotation(on ? 10 : 0); }},
        {"squashed to nothing", [&](bool on) { sheet.SetScale(on ? 0 : 1); }},
    };
    for (const auto& [what, spoil] : spoilers) {
        spoil(true);
        EXPECT_TRUE(sheet.OpaqueCanvasRect().IsEmpty()) << what;
        EXPECT_TRUE(sheet.OpaqueCanvasRect(Widget::Across::TopToBottom).IsEmpty()) << what;
        spoil(false);
        // The area must return in full, so a former obstacle may leave nothing behind.
        EXPECT_EQ(sheet.OpaqueCanvasRect(), full.Inset({0, 40, 0, 40})) << what;
    }
}

}  // namespace
}  // namespace torvane
