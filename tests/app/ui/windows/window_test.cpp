/*
 * Checks the order of window events, the queue of popups and the switching between views,
 * including when input is locked and given back. A journal subscribes to the windows and joins
 * their events into one text, which each check takes and empties. The window and popup tests run
 * on a bare runtime with their own canvas layer, while the view tests need a started game, because
 * UIManager and the reports take part.
 */
#include <gtest/gtest.h>

#include "driver/game_driver.h"
#include "platform/widgets/canvas.h"
#include "ui/windows/popup_window.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

using View = UIManager::View;

// Notes the windows' events in the order in which they come.
class Journal : public Owner {
public:
    // Returns the window it was given, so a window can be created and watched in one expression.
    // Each handler copies the name, and the journal is the subscriptions' owner.
    template <class T>
    T& Watch(T& window, const std::string& name) {
        window.WillShow.Subscribe(*this, [=, this] { text += name + ":WillShow "; });
        window.Shown.Subscribe(*this, [=, this] { text += name + ":Shown "; });
        window.WillHide.Subscribe(*this, [=, this] { text += name + ":WillHide "; });
        window.Hidden.Subscribe(*this, [=, this] { text += name + ":Hidden "; });
        return window;
    }
    // Empties the text as it returns it, so the next check sees only what came after this one.
    std::string Take() { return std::exchange(text, {}); }

private:
    std::string text;
};

class Windows : public testing::Test {
protected:
    // Members are built in the order of declaration, and the layer's initialiser already uses the
    // scenes, so the runtime has to stay first.
    Runtime runtime;
    CanvasLayer& layer = Scenes().Kept().Add<CanvasLayer>();
    Journal journal;
};

TEST_F(Windows, ShowingDuringTheHideFadeCancelsItEvenWhileTimeStandsStill) {
    Time().SetScale(0);
    Window& window = journal.Watch(layer.Add<Window>(), "a");
    // Hiding a window that is not up and showing it a second time both leave no events, so one
    // pair is expected.
    window.Hide();
    window.Show();
    window.Show();
    runtime.RunFor(1);
    EXPECT_EQ(journal.Take(), "a:WillShow a:Shown ");

    window.Hide();
    runtime.RunFor(0.05);
    EXPECT_TRUE(window.IsActive());
    EXPECT_FALSE(window.IsShown() || window.AcceptsInput());
    window.Show();
    runtime.RunFor(1);
    // Hidden is missing because Show came 0.05 seconds into the fade and cancelled it before its
    // end.
    EXPECT_EQ(journal.Take(), "a:WillHide a:WillShow a:Shown ");
    EXPECT_TRUE(window.AcceptsInput());
    EXPECT_EQ(window.Alpha(), 1);
}

TEST_F(Windows, PopupsTakeTurnsAndADestroyedOnePassesItsTurnOn) {
    const Window::Options instant{.transitionType = Window::TransitionType::None};
    std::vector<PopupWindow*> popups;
    for (const char* name : {"a", "b", "c", "d"})
        popups.push_back(&journal.Watch(layer.Add<PopupWindow>(instant), name));
    // Repeated calls do not queue a popup again, so the order is a, b, c, d. Hiding b while it
    // waits does not take it out either: it still comes up after a.
    for (const int index : {0, 1, 0, 2, 1, 3}) popups[index]->Show();
    popups[1]->Hide();
    EXPECT_EQ(journal.Take(), "a:WillShow a:Shown ");

    popups[0]->Hide();
    EXPECT_EQ(journal.Take(), "a:WillHide a:Hidden b:WillShow b:Shown ");
    // Destroys the popup that is up and the one next in line, so the turn has to skip both and
    // reach d.
    popups[1]->Destroy();
    popups[2]->Destroy();
    runtime.RunFor(0.1);
    EXPECT_EQ(journal.Take(), "d:WillShow d:Shown ");
    popups[3]->Hide();
    EXPECT_FALSE(popups[0]->IsQueued() || popups[3]->IsQueued());
}

TEST_F(Windows, AWithdrawnPopupLeavesTheQueueWhetherUpOrWaiting) {
    const Window::Options instant{.transitionType = Window::TransitionType::None};
    std::vector<PopupWindow*> popups;
    for (const char* name : {"a", "b", "c"}) popups.push_back(&journal.Watch(layer.Add<PopupWindow>(instant), name));
    for (PopupWindow* popup : popups) popup->Show();
    // Unlike Hide, Withdraw takes a waiting popup out of the queue, so c follows a directly.
    popups[1]->Withdraw();
    EXPECT_FALSE(popups[1]->IsQueued());
    EXPECT_EQ(journal.Take(), "a:WillShow a:Shown ");

    popups[0]->Withdraw();
    EXPECT_EQ(journal.Take(), "a:WillHide a:Hidden c:WillShow c:Shown ");
    popups[2]->Hide();
    // Withdrawing a popup that is neither up nor waiting adds no events.
    popups[1]->Withdraw();
    EXPECT_EQ(journal.Take(), "c:WillHide c:Hidden ");
    EXPECT_FALSE(popups[0]->IsQueued() || popups[1]->IsQueued() || popups[2]->IsQueued());
}

// Plain windows stand in for two of the game's views.
class Views : public testing::Test {
protected:
    void SetUp() override {
        game.StartReadyToPlay();
        ui = &UIManager::Instance();
        // The garage must fade out fully, for 0.3 seconds, before the next view may come in. The
        // tests' waits are chosen around that time.
        const Window::Options slow{.supportsSimultaneousTransition = false, .transitionTime = 0.3f};
        garage = &journal.Watch(ui->AddView<Window>(View::Garage, slow), "garage");
        shop = &journal.Watch(ui->AddView<Window>(View::Shop), "shop");
        ui->SetView(View::Garage, "Test");
        game.Wait(1);
        // Throws away the events of the garage's own arrival, so the tests start from a settled
        // view and an empty journal.
        journal.Take();
        game.ClearRecords();
    }
    long ReportedViews() const { return std::ranges::count(game.Events(), "ISM-view", &ReportedEvent::name); }

    GameDriver game;
    Journal journal;
    UIManager* ui = nullptr;
    Window* garage = nullptr;
    Window* shop = nullptr;
};

TEST_F(Views, ASwitchWaitsForTheOldViewAndLocksTheWindowsUntilTheNewOneIsIn) {
    ui->SetView(View::Shop, "Test");
    // At 0.25 seconds the garage is still fading. At 0.35 the shop is shown but locked, and at
    // 0.65 it takes input.
    game.Wait(0.25);
    EXPECT_EQ(journal.Take(), "garage:WillHide ");
    game.Wait(0.1);
    EXPECT_TRUE(shop->IsShown());
    EXPECT_FALSE(shop->AcceptsInput());
    game.Wait(0.3);
    EXPECT_TRUE(shop->AcceptsInput());
    EXPECT_FALSE(garage->IsActive());
    EXPECT_EQ(ReportedViews(), 1);
}

TEST_F(Views, InputComesBackWhenTheWindowWasShownAlreadyOrSwitchesOverlap) {
    // The shop is already up when the switch asks for it, so the lock must be lifted without a new
    // arrival.
    shop->Show();
    game.Wait(1);
    ui->SetView(View::Shop, "Test");
    game.Wait(1);
    EXPECT_TRUE(shop->AcceptsInput());

    ui->SetView(View::Garage, "Test");
    // Turns back at 0.2 seconds, inside the garage's 0.3-second transition, so the two switches
    // overlap.
    game.Wait(0.2);
    ui->SetView(View::Shop, "Test");
    game.Wait(1);
    EXPECT_TRUE(shop->AcceptsInput());
    EXPECT_FALSE(garage->IsActive());
}

TEST_F(Views, TheCurrentViewStillClosesSideWindowsButTheHarboursRewardsHoldEverything) {
    struct Rewards : Owner, HarbourViewHooks {
        bool IsRewardsShown() const override { return true; }
    };
    Window& stats = ui->AddWindow<Window>(UiLayer::Panels);
    ui->SetRole(UIManager::Role::Stats, stats);
    stats.Show();
    {
        // The hooks live only in this block. While they report rewards on show, the switch is
        // refused and the side window stays; after the block the same manager obeys again.
        Rewards rewards;
        ConnectHooks<HarbourViewHooks>(rewards);
        ui->SetView(View::Shop, "Test");
    }
    EXPECT_TRUE(stats.IsShown());
    // The garage is already the current view, so no window event or view report follows, but the
    // side window still closes.
    ui->SetView(View::Garage, "Test");
    EXPECT_FALSE(stats.IsShown());
    EXPECT_EQ(journal.Take(), "");
    EXPECT_EQ(ReportedViews(), 0);
}

TEST_F(Views, TheFirstBlockToEndGivesTheInputBack) {
    bool wasEnabled = false;
    UIManager::BlockEventSystemForSeconds(5);
    // The shorter block ends first and gives input back although the other has about four seconds
    // left. Its callback runs after that, as the value it records shows.
    UIManager::BlockEventSystemForSeconds(1, [&] { wasEnabled = UIManager::IsEventSystemEnabled(); });
    EXPECT_FALSE(UIManager::IsEventSystemEnabled());
    game.Wait(1.1);
    EXPECT_TRUE(wasEnabled);
}

}  // namespace
}  // namespace torvane
