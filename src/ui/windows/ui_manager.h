// The main scene's view manager. It owns the canvas layers and, through them, every window; it switches between the
// seven main views and holds the input locks. Features add their windows to it in src/app/features.
#pragma once

#include <array>

#include "platform/json/json.h"
#include "platform/runtime/registry.h"
#include "ui/windows/window.h"

namespace torvane {

// From back to front. Within a layer, what was added later is in front.
enum class UiLayer {
    MapWorld,  // the 3D town
    Views,     // the seven main views
    Panels,    // screens that open over a view and leave the bars usable
    Bars,
    Popups,
    Dialogs,  // the message box and the confirmation
    Guide,    // the characters' bubble
    Effects,  // flying coins
    Cover,    // the intro pages and the loading cover
};

class UIManager : public Component, public Singleton<UIManager> {
public:
    enum class View { Missions, Bartering, Garage, Auctions, Shop, Map, Museum };
    // The windows that a view switch closes, in that order. HidePopups closes those from BuyPopup on.
    enum class Role { Advertising, FriendsInvite, Customization, BuyPopup, ConfirmPopup, Stats, Leaderboard };

    UIManager();

    Widget& Layer(UiLayer layer) const { return *layers[static_cast<size_t>(layer)]; }
    // Hides the scene while it starts, and then fades.
    Widget& LoadingCover() const { return *loadingCover; }
    template <std::derived_from<Window> T, class... Args>
    T& AddWindow(UiLayer layer, Args&&... args) {
        T& window = Layer(layer).Add<T>(std::forward<Args>(args)...);
        windows.emplace_back(window);
        return window;
    }
    template <std::derived_from<Window> T, class... Args>
    T& AddView(View view, Args&&... args) {
        T& window = AddWindow<T>(UiLayer::Views, std::forward<Args>(args)...);
        viewWindows[view] = window;
        return window;
    }
    void SetRole(Role role, Window& window) { roleWindows[role] = window; }
    bool IsShown(Role role) const;

    // Null when there is none.
    template <class T>
    T* GetWindow() const {
        for (const Handle<Window>& window : windows) {
            if (T* match = dynamic_cast<T*>(window.Get())) return match;
        }
        return nullptr;
    }

    // The entry point tells analytics who asked.
    void SetView(View view, const std::string& entryPointName);
    View CurrentView() const { return currentView; }
    // False while the map's camera travels or the harbour shows its rewards.
    static bool CanLeaveView();
    void HidePopups();
    void HideIfShown(Role role);
    void HideCurrentWindow();

    // The game-wide input lock.
    static void EnableEventSystem(bool enable);
    static bool IsEventSystemEnabled();
    // Blocks do not nest: the first to end gives the input back.
    static void BlockEventSystemForSeconds(float seconds, Action inputRevokedCallback = {});

    // A window opened from the town map, which the bottom bar closes.
    Handle<Window> currentWindow;
    // Once every window is initialised and the map has been asked for.
    Event<> started;

private:
    void Start() override;
    void ShowPendingView();
    void FinishSwitch();
    void EnableWindowsInput(bool enabled);
    void FadeOutCover();

    std::array<Widget*, static_cast<size_t>(UiLayer::Cover) + 1> layers;
    std::vector<Handle<Window>> windows;
    std::map<View, Handle<Window>> viewWindows;
    std::map<Role, Handle<Window>> roleWindows;
    Widget* loadingCover;
    View currentView = View::Missions;
    // The wait for the old view's fade and then for the new one's. A later switch takes over from it.
    Owner pendingSwitch;
};

JSON_ENUM(UIManager::View, Missions, Bartering, Garage, Auctions, Shop, Map, Museum)

}  // namespace torvane
