/*
 * Builds the layers, initialises the windows and carries out view switches. SetView closes what
 * lies over the old view, hides that view and locks the windows' input; ShowPendingView then opens
 * the new one, and FinishSwitch unlocks the input when it has appeared. The steps share
 * currentView and pendingSwitch, so a later switch can replace one that is under way. The input of
 * the windows and that of the whole canvas are separate locks.
 */
#include "ui/windows/ui_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "platform/kit/theme.h"
#include "platform/runtime/log.h"
#include "platform/widgets/canvas.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

constexpr int kOrdersPerLayer = 100;
constexpr float kCoverHoldSeconds = 1;
constexpr float kCoverFadeSeconds = 0.6f;

}  // namespace

UIManager::UIManager() {
    // The map world gets 0, the views 100 and the cover 800, which leaves room for orders within a
    // layer.
    for (size_t i = 0; i < layers.size(); ++i) layers[i] = &Add<CanvasLayer>(static_cast<int>(i) * kOrdersPerLayer);
    loadingCover = &Layer(UiLayer::Cover).Add<Widget>().Fill().BlocksTouch();
}

void UIManager::Start() {
    // Windows inside other windows count too.
    const std::vector<Window*> all = FindAll<Window>();
    // This replaces the list that AddWindow built, so that input locks and GetWindow also reach
    // nested windows.
    windows.assign(all.begin(), all.end());
    for (Window* window : all) window->Initialize();

    Hooks<BottomBarHooks>().SetSelectedButton(static_cast<int>(View::Map));
    Hooks<MapViewHooks>().SetMapIntroduced(InventoryManager::Profile().mapIntroduced);
    // The current view starts as Missions, so this counts as a change and runs the whole switch.
    SetView(View::Map, "Startup");
    EnableWindowsInput(true);
    Hooks<InviteRewardHooks>().TryGetInviteRewards();
    FadeOutCover();
    started.Raise();
}

void UIManager::FadeOutCover() {
    // The intro pages share this layer, and any added later would otherwise lie in front.
    loadingCover->BringToFront();
    loadingCover->TweenAlpha(0, kCoverFadeSeconds).Delayed(kCoverHoldSeconds).OnComplete([this] {
        // A fully transparent cover would still block touches.
        loadingCover->SetActive(false);
    });
}

bool UIManager::CanLeaveView() {
    return !Hooks<MapViewHooks>().IsMapInTransition() && !Hooks<HarbourViewHooks>().IsRewardsShown();
}

// Asking for the current view still closes the popups and, for the shop, selects the gems; it just
// logs nothing and starts no switch.
void UIManager::SetView(View view, const std::string& entryPointName) {
    if (!CanLeaveView()) return;
    HideIfShown(Role::Advertising);
    HideIfShown(Role::FriendsInvite);
    Hooks<WhatsNewHooks>().TryShowWhatsNewWindow();
    HideIfShown(Role::Customization);
    HidePopups();
    if (view == View::Shop) Hooks<ShopViewHooks>().SelectGemsSection();
    view == View::Map ? Hooks<MapViewHooks>().ShowMap() : Hooks<MapViewHooks>().HideMap();
    if (view == currentView) return;

    Hooks<BottomBarHooks>().SetSelectedButton(static_cast<int>(view));
    AnalyticsManager::Instance().LogView({.viewName = NameOf(view), .entryPoint = entryPointName});

    float delay = 0;
    if (const Handle<Window> leaving = viewWindows[currentView]) {
        leaving->Hide();
        // With a transition time of 0.15 s, a view that does not support overlap holds the next
        // one back for 0.15 s.
        if (!leaving->GetOptions().supportsSimultaneousTransition) delay = leaving->GetOptions().transitionTime;
    }
    // Set before the wait, because ShowPendingView reads from it which window to open.
    currentView = view;
    EnableWindowsInput(false);
    // While both pages are half transparent, the dark behind them would show as a flicker.
    Layer(UiLayer::Views).SetColor(view == View::Map ? Color::Clear() : theme::kPaper);
    // Drops the earlier switch's delay or its Shown subscription, which could otherwise unlock the
    // input in the middle of this one.
    pendingSwitch.CancelAll();
    pendingSwitch.After(delay, [this] { ShowPendingView(); });
}

void UIManager::ShowPendingView() {
    const Handle<Window> windowToShow = viewWindows[currentView];
    if (windowToShow && !windowToShow->IsShown()) {
        // Subscribed before Show(), since a window without a transition raises Shown inside that
        // call.
        windowToShow->Shown.SubscribeOnce(pendingSwitch, [this] { FinishSwitch(); });
        windowToShow->Show();
        // Show() may be overridden and leave the window hidden; the input must then be unlocked
        // below.
        if (windowToShow && windowToShow->IsShown()) return;
    }
    // No Shown event is coming.
    FinishSwitch();
}

void UIManager::FinishSwitch() {
    Layer(UiLayer::Views).SetColor(Color::Clear());
    EnableWindowsInput(true);
}

bool UIManager::IsShown(Role role) const {
    const auto window = roleWindows.find(role);
    return window != roleWindows.end() && window->second && window->second->IsShown();
}

void UIManager::HideIfShown(Role role) {
    if (IsShown(role)) roleWindows[role]->Hide();
}

void UIManager::HidePopups() {
    for (const Role role : {Role::BuyPopup, Role::ConfirmPopup, Role::Stats, Role::Leaderboard}) HideIfShown(role);
}

void UIManager::HideCurrentWindow() {
    // The handle is emptied before Hide(), so a handler that calls this again finds nothing to
    // close.
    if (const Handle<Window> window = std::exchange(currentWindow, {}); window && window->IsShown()) window->Hide();
}

void UIManager::EnableWindowsInput(bool enabled) {
    for (const Handle<Window>& window : windows) {
        if (window) window->EnableInput(enabled);
    }
}

void UIManager::EnableEventSystem(bool enable) {
    if (!Find()) return LogError("UIManager not initialised yet!");
    GetCanvas().SetInputEnabled(enable);
}

bool UIManager::IsEventSystemEnabled() {
    return GetCanvas().IsInputEnabled();
}

void UIManager::BlockEventSystemForSeconds(float seconds, Action inputRevokedCallback) {
    EnableEventSystem(false);
    // Without a manager nothing was locked and there is nothing to time the wait, so the callback
    // is not run.
    if (!Find()) return;
    Instance().After(seconds, [callback = std::move(inputRevokedCallback)] {
        EnableEventSystem(true);
        if (callback) callback();
    });
}

}  // namespace torvane
