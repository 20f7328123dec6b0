// What a player sees at the three shapes of window that the game is laid out for, while the tutorial guides them and
// on the main screens after it: nothing cut short, no text under the pointing hand, and no bubble over the bars.
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "career/tutorial/tutorial_fsm.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "map/town/town_view.h"
#include "map/window/map_window.h"
#include "map/window/on_map_notification.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "support/core_game.h"
#include "support/garage_lessons.h"
#include "support/harbour_lesson.h"
#include "support/new_player.h"
#include "trading/selling/bartering_car_card.h"
#include "trading/selling/bartering_window.h"
#include "trading/selling/negotiations_summary.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/guide/hand_pointer.h"

namespace torvane {
namespace {

using testing::IsEmpty;

constexpr glm::ivec2 kWindows[] = {{540, 960}, {540, 1170}, {720, 960}};

Widget* Shown(std::string_view name) {
    for (Widget* widget : Scenes().Root().FindAll<Widget>()) {
        if (widget->Name() == name && widget->IsActiveInHierarchy()) return widget;
    }
    return nullptr;
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// The share of a box, in window pixels, that lies under the palm of a hand picture: the finger, at the picture's left,
// may rest on what it points at.
float ShareUnderPalm(Widget& picture, const Rect& box) {
    const Vec2 size = picture.GetSize();
    constexpr int kColumns = 8, kRows = 4;
    int under = 0;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Vec2 pixel = box.Min() + box.Size() * Vec2((column + 0.5f) / kColumns, (row + 0.5f) / kRows);
            const Vec2 local = picture.ToLocal(GetCanvas().FromPixels(pixel));
            under +=
                local.x >= size.x * 0.45f && local.x <= size.x && local.y >= size.y * 0.1f && local.y <= size.y * 0.9f;
        }
    }
    return static_cast<float>(under) / (kColumns * kRows);
}

std::vector<Widget*> HandPictures() {
    std::vector<Widget*> pictures;
    for (Widget* hand : Scenes().Root().FindAll<Widget>()) {
        const bool isHand = dynamic_cast<HandForTutorial*>(hand) || dynamic_cast<HandPointer*>(hand);
        if (!isHand || !hand->IsActiveInHierarchy()) continue;
        for (Widget* picture : hand->FindAll<Widget>()) {
            if (picture != hand && picture->IsActiveInHierarchy()) pictures.push_back(picture);
        }
    }
    return pictures;
}

// How far from a target, in window pixels, a fingertip still points at it.
constexpr float kNearTarget = 24;

// What is wrong with the labels over the town: each one in sight lies wholly on the town, off the badges and off the
// other labels.
std::vector<std::string> TownLabelFaults() {
    std::vector<std::string> faults;
    TownView& town = TownView::Instance();
    if (!town.IsActiveInHierarchy()) return faults;
    const Rect shown = town.ParentWidget()->CanvasRect();
    std::vector<Rect> badges;
    for (Widget* area : MapWindow::Instance().FloatingAreas()) {
        for (Widget* item : area->Children<Widget>()) {
            if (item->IsActiveInHierarchy()) badges.push_back(item->CanvasRect());
        }
    }
    std::vector<std::pair<std::string, Rect>> pills;
    for (Button* pill : town.FindAll<Button>()) {
        if (pill->Name() != "label" || !pill->IsActiveInHierarchy()) continue;
        const Rect place = pill->CanvasRect();
        if (place.Intersection(shown).IsEmpty()) continue;
        const std::string name = pill->FindAll<Label>().front()->Text();
        if (place.Intersection(shown) != place) faults.push_back(fmt::format("\"{}\" runs off the town", name));
        if (std::ranges::any_of(badges, [&](const Rect& badge) { return Overlap(place, badge); }))
            faults.push_back(fmt::format("a badge covers \"{}\"", name));
        for (const auto& [other, otherPlace] : pills) {
            if (Overlap(place, otherPlace)) faults.push_back(fmt::format("\"{}\" lies on \"{}\"", name, other));
        }
        pills.emplace_back(name, place);
    }
    return faults;
}

// What is wrong with the screen as it is now, one line a fault.
std::vector<std::string> LayoutFaults(GameDriver& game) {
    std::vector<std::string> faults;
    const ScreenDescription screen = game.Screen();
    for (const std::string& text : screen.cutTexts) faults.push_back(fmt::format("\"{}\" is cut short", text));
    // No hand lies over a text in sight, nor runs off the screen. The texts are read as if the hands were not there,
    // so that one wholly under a hand counts too.
    const std::vector<Widget*> hands = HandPictures();
    for (Widget* picture : hands) picture->SetActive(false);
    const ScreenDescription unhanded = game.Screen();
    for (Widget* picture : hands) picture->SetActive(true);
    const Rect window = Rect::Between({0, 0}, Vec2(game.WindowSize()));
    for (Widget* picture : hands) {
        for (std::size_t index = 0; index < unhanded.texts.size(); ++index) {
            if (ShareUnderPalm(*picture, unhanded.textBoxes[index]) > 0.3f) {
                faults.push_back(
                    fmt::format("the hand covers \"{}\" in {}", unhanded.texts[index], game.View().value_or("")));
            }
        }
        // Where the picture is drawn: the hand, from its fingertip to its cuff, leaves a margin above and below.
        const Vec2 size = picture->GetSize();
        const Transform2D toCanvas = picture->LocalToCanvas();
        for (const Vec2 corner : {Vec2{0.02f, 0.2f}, Vec2{0.94f, 0.2f}, Vec2{0.02f, 0.86f}, Vec2{0.94f, 0.86f}}) {
            const Vec2 pixel = GetCanvas().ToPixels(toCanvas.Apply(corner * size));
            if (!window.Inset(-1).Contains(pixel)) {
                faults.push_back(fmt::format("a hand runs off the screen at {:.0f}, {:.0f}", pixel.x, pixel.y));
                break;
            }
        }
    }
    const Widget* bubble = Shown("guide-bubble");
    // Each hand points at something that a touch reaches, unless the bubble is to be read and accepted first.
    const bool isReading = Shown("guide-accept") != nullptr;
    for (Widget* hand : isReading ? std::vector<Widget*>{} : Scenes().Root().FindAll<Widget>()) {
        const bool isHand = dynamic_cast<HandForTutorial*>(hand) || dynamic_cast<HandPointer*>(hand);
        if (!isHand || !hand->IsActiveInHierarchy()) continue;
        const Vec2 tip = GetCanvas().ToPixels(hand->CanvasCenter());
        const bool isOnTarget = std::ranges::any_of(screen.targets, [&](const TouchTarget& target) {
            const Rect box = target.kind == "slider"
                                 ? Rect::Around({target.point.x, target.point.y}, target.size * 2.0f)
                                 : Rect::Around(target.point, target.size);
            return target.name != "guide-close" && box.Inset(-kNearTarget).Contains(tip);
        });
        if (!isOnTarget) faults.push_back(fmt::format("a hand points at nothing at {}, {}", tip.x, tip.y));
    }
    if (bubble) {
        for (const char* bar : {"top-bar", "bottom-bar"}) {
            if (Widget* shown = Shown(bar); shown && Overlap(bubble->CanvasRect(), shown->CanvasRect()))
                faults.push_back(fmt::format("the guide's bubble lies over the {}", bar));
        }
    }
    // Over a sold car only to praise the sale, whose result stands behind the bubble.
    const BarteringLayout& selling = BarteringWindow::Instance().Layout();
    const BarteringLargeCarPanel& offeredCar = *selling.offeredCar;
    if (bubble && offeredCar.IsActiveInHierarchy() && !selling.summary->IsActiveInHierarchy()) {
        const CarPtr& car = offeredCar.Car();
        if (car && std::ranges::find(InventoryManager::Profile().cars, car) == InventoryManager::Profile().cars.end())
            faults.push_back(fmt::format("the guide speaks over the sold {}", car->carName));
    }
    // What a bubble must leave in sight while it speaks over the harbour's auction.
    for (const char* landmark : {"PortPrice", "PortClock"}) {
        const Widget* shown = Shown(landmark);
        if (!shown || !bubble) continue;
        for (const char* part : {"guide-bubble", "guide-portrait"}) {
            if (const Widget* covering = Shown(part); covering && Overlap(covering->CanvasRect(), shown->CanvasRect()))
                faults.push_back(fmt::format("the guide covers {}", landmark));
        }
    }
    // The skip button may take the place of the top bar's buttons, but not lie on them.
    if (Widget* skip = Shown("guide-skip")) {
        const Widget* backing = Shown("guide-skip-backing");
        const Rect hidden = backing ? backing->OpaqueCanvasRect() : Rect{};
        for (const char* button : {"cash", "gems", "stats", "leaderboards", "settings"}) {
            const Widget* shown = Shown(button);
            if (!shown || !Overlap(skip->CanvasRect(), shown->CanvasRect())) continue;
            if (hidden.Intersection(shown->CanvasRect()) != shown->CanvasRect())
                faults.push_back(fmt::format("the skip button lies over {}", button));
        }
    }
    for (std::string& fault : TownLabelFaults()) faults.push_back(std::move(fault));
    std::ranges::sort(faults);
    return faults;
}

std::string Describe(glm::ivec2 window) {
    return fmt::format("{}x{}", window.x, window.y);
}

TEST(Layout, TheTutorialLeavesWhatItPointsAtInSight) {
    for (const glm::ivec2 window : kWindows) {
        SCOPED_TRACE(Describe(window));
        NewPlayer player(3, window);
        std::set<std::string> faults;
        std::vector<std::string> lastTexts;
        ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] { return !NewPlayer::IsInTutorial(); },
                                                 [&] {
                                                     player.game.Wait(1.2);
                                                     const std::vector<std::string> texts = player.game.Screen().texts;
                                                     if (texts == lastTexts) return;
                                                     lastTexts = texts;
                                                     for (std::string& fault : LayoutFaults(player.game))
                                                         faults.insert(std::move(fault));
                                                 }));
        EXPECT_THAT(faults, IsEmpty());
    }
}

// The mayor's gifts pop in one by one and swell as they fly off; no two of them may overlap meanwhile.
TEST(Layout, TheOpeningGiftsStayApartAsTheyPopInAndLeave) {
    for (const glm::ivec2 window : kWindows) {
        SCOPED_TRACE(Describe(window));
        NewPlayer player(3, window);
        GameDriver& game = player.game;
        ASSERT_NO_FATAL_FAILURE(player.PlayUntil([&] { return game.HasText("gifts for you"); }));
        int overlaps = 0;
        const auto watch = [&](double seconds) {
            for (int frame = 0; frame < seconds * 60; ++frame) {
                game.Wait(1.0 / 60);
                std::vector<Rect> tiles;
                for (Widget* tile : Scenes().Root().FindAll<Widget>()) {
                    if (tile->Name() == "reward-tile" && tile->IsActiveInHierarchy())
                        tiles.push_back(tile->CanvasRect());
                }
                for (std::size_t one = 0; one < tiles.size(); ++one) {
                    for (std::size_t other = one + 1; other < tiles.size(); ++other)
                        overlaps += Overlap(tiles[one], tiles[other]);
                }
            }
        };
        watch(2);
        game.Tap("guide-accept");
        watch(1.5);
        EXPECT_EQ(overlaps, 0);
    }
}

// The captain's lesson at the harbour, followed as a player who does what the screen asks for.
TEST(Layout, TheHarbourLessonLeavesTheAuctionInSight) {
    for (const glm::ivec2 window : kWindows) {
        GameDriver game({.windowSize = window});
        game.StartReadyToPlay(PrepareForHarbourLesson);
        SCOPED_TRACE(Describe(window));
        std::set<std::string> faults;
        for (int taps = 0; taps < 60 && !InventoryManager::Profile().carShowStartIntroduced; ++taps) {
            std::string next;
            game.WaitUntil([&] { return !(next = HarbourLessonNextTap(game.Screen())).empty(); }, "something to do");
            // Once the bubble has faded in.
            game.Wait(1.1);
            for (std::string& fault : LayoutFaults(game)) faults.insert(std::move(fault));
            game.Tap(next);
            game.Wait(1.2);
        }
        EXPECT_THAT(faults, IsEmpty());
    }
}

// Pairs of texts that lie on each other, where neither is dimmed behind a bubble.
std::vector<std::string> OverlappingTexts(const ScreenDescription& screen) {
    std::vector<std::string> faults;
    for (std::size_t one = 0; one < screen.texts.size(); ++one) {
        for (std::size_t other = one + 1; other < screen.texts.size(); ++other) {
            // A line's box holds its leading above and below the letters.
            const auto letters = [](const Rect& line) { return line.Inset({0, line.h * 0.2f, 0, line.h * 0.2f}); };
            const Rect a = letters(screen.textBoxes[one]), b = letters(screen.textBoxes[other]);
            const Rect both = a.Intersection(b);
            if (both.IsEmpty()) continue;
            if (both.w * both.h > 0.15f * std::min(a.w * a.h, b.w * b.h))
                faults.push_back(fmt::format("\"{}\" lies on \"{}\"", screen.texts[one], screen.texts[other]));
        }
    }
    return faults;
}

// The main screens of a player with cars, a client and offers, and the screens a tap away from them.
TEST(Layout, TheMainScreensLeaveEveryTextWholeAndApart) {
    for (const glm::ivec2 window : kWindows) {
        SCOPED_TRACE(Describe(window));
        GameDriver game({.windowSize = window});
        game.StartReadyToPlay([](PlayerProfile& profile) {
            profile.level = 6;
            profile.softCurrency = 1'234'567;
            profile.cars = {MakeCar("Brisco", 11'000), MakeCar("Haulo", 6'000), MakeCar("Ridgo", 30'000)};
            profile.currentClient = std::make_shared<ClientData>();
            profile.currentClient->requestedCar = MakeCar("Brisco");
            profile.currentClient->budget = 20'000;
        });
        std::set<std::string> faults;
        const auto look = [&](const std::string& where) {
            game.Wait(1);
            for (const std::string& fault : LayoutFaults(game)) faults.insert(fmt::format("{}: {}", where, fault));
            for (const std::string& fault : OverlappingTexts(game.Screen()))
                faults.insert(fmt::format("{}: {}", where, fault));
        };
        look("map");
        for (const char* view : {"Sell", "Market", "Garage", "Career"}) {
            game.Tap(view);
            look(view);
        }
        game.Tap("Sell");
        game.Tap("sell-car-0");
        look("negotiation");
        game.Tap("Market");
        game.Tap("offer-0");
        look("market offer");
        game.Tap("Garage");
        game.Tap("garage-car-0");
        look("garage car");
        EXPECT_THAT(faults, IsEmpty());
    }
}

// The town with every badge up and a car show on, panned and zoomed about: its labels stay whole, apart and clear of
// the badges, and the show's timer keeps its place above the hall's name.
TEST(Layout, TheTownsLabelsStayOnTheTownAndApartWhereverItIsMoved) {
    for (const glm::ivec2 window : kWindows) {
        SCOPED_TRACE(Describe(window));
        GameDriver game({.windowSize = window});
        game.StartReadyToPlay([](PlayerProfile& profile) { profile.carShowData.StartCarShow(7200, 5); });
        game.Wait(1);
        for (OnMapNotification* badge : MapWindow::Instance().FindAll<OnMapNotification>()) badge->SetActive(true);
        std::set<std::string> faults;
        const Vec2 middle = Vec2(game.WindowSize()) / 2.0f;
        const auto look = [&](const std::string& after) {
            game.Wait(0.3);
            for (const std::string& fault : TownLabelFaults()) faults.insert(fmt::format("{}: {}", after, fault));
            // The hall's labels are hidden together while the hall is out of sight.
            const std::string timeLeft =
                Utility::GetTimeString_HH_MM_SS(InventoryManager::Profile().carShowData.timeLeftInSeconds);
            const Widget *timer = nullptr, *name = nullptr;
            for (Label* label : TownView::Instance().FindAll<Label>()) {
                if (!label->IsActiveInHierarchy()) continue;
                if (label->Text() == "Classic Car Show") name = label->ParentWidget();
                if (label->Text() == timeLeft) timer = label->ParentWidget();
            }
            if (name && !timer) faults.insert(fmt::format("{}: the show's timer is not shown", after));
            if (timer && name && timer->CanvasRect().Max().y > name->CanvasRect().y)
                faults.insert(fmt::format("{}: the show's timer lies on its name", after));
        };
        look("at the start");
        for (const Vec2 drag : {Vec2{90, 0}, {90, 60}, {-60, 120}, {-200, 0}, {-120, -60}, {0, -150}, {160, 40}}) {
            game.Drag(middle, middle + drag);
            look(fmt::format("a drag by {}, {}", drag.x, drag.y));
        }
        game.Pinch(1.6f);
        look("zoomed in");
        for (const Vec2 drag : {Vec2{150, 0}, {-300, 0}, {0, 200}, {0, -400}}) {
            game.Drag(middle, middle + drag);
            look(fmt::format("zoomed in, a drag by {}, {}", drag.x, drag.y));
        }
        EXPECT_THAT(faults, IsEmpty());
    }
}

// What the guide points at or lifts for a tap stays in sight: neither the bubble nor the portrait lies on it.
std::vector<std::string> CoveredButtons(const std::vector<std::string>& names) {
    std::vector<std::string> faults;
    for (const char* part : {"guide-bubble", "guide-portrait"}) {
        const Widget* covering = Shown(part);
        if (!covering) continue;
        for (const std::string& name : names) {
            const Widget* button = Shown(name);
            if (button && Overlap(covering->CanvasRect(), button->CanvasRect()))
                faults.push_back(fmt::format("the {} covers {}", part, name));
        }
    }
    return faults;
}

// The hints and helping hands of the features after the first play, at each shape: the harbour's hint at its other
// containers, the painting lesson, and the hand that shows how to bargain at an auction.
TEST(Layout, TheFeaturesHintsLeaveWhatTheyPointAtAndTheirNeighboursInSight) {
    for (const glm::ivec2 window : kWindows) {
        SCOPED_TRACE(Describe(window));
        std::set<std::string> faults;
        const auto look = [&](GameDriver& game, const std::string& where) {
            game.Wait(1.2);
            for (const std::string& fault : LayoutFaults(game)) faults.insert(fmt::format("{}: {}", where, fault));
        };
        {
            GameDriver game({.windowSize = window});
            game.StartReadyToPlay([](PlayerProfile& profile) { profile.moreAuctionsIntroduced = false; });
            game.Wait(1);
            game.Tap("ContainerNotification");
            game.WaitFor("Try other containers");
            look(game, "the harbour's hint");
            for (std::string& fault : CoveredButtons({"PortStart1", "PortBuy1", "PortStart2", "PortBuy2"}))
                faults.insert(fmt::format("the harbour's hint: {}", fault));
        }
        {
            GameDriver game({.windowSize = window});
            StartWithFullGarage(game, CarData::Style::Truck, 3, [](PlayerProfile& profile) {
                profile.carsSold = 25;
                profile.paintingIntroduced = profile.paintingTutorialFinished = false;
            });
            OpenGarageForThePaintingLesson(game);
            game.WaitFor(kPaintingLesson);
            look(game, "the painting lesson");
            game.Tap("garage-paint");
            for (int step = 0; step < 4 && game.CanTap("guide-accept"); ++step) {
                look(game, fmt::format("the painting lesson, step {}", step));
                game.Tap("guide-accept");
            }
            look(game, "the painting lesson's swatches");
        }
        {
            GameDriver game({.windowSize = window});
            game.StartReadyToPlay([](PlayerProfile& profile) { profile.auctionsCount = 0; });
            game.Tap("Market");
            game.Tap("offer-0");
            game.Wait(1.5);
            look(game, "an auction's helping hand");
        }
        EXPECT_THAT(faults, IsEmpty());
    }
}

}  // namespace
}  // namespace torvane
