// The Shop view: gems for videos and real money, cash and a supercar for gems, and the welcome pack on top. Owned by
// UIManager.
#pragma once

#include "services/shop/shop_layout.h"
#include "ui/windows/view_hooks.h"
#include "ui/windows/window.h"

namespace torvane {

class CashPackPanel;
class GemPackPanel;
class TimeCountdown;
class TimedOffer;

class ShopWindow : public Window, public Singleton<ShopWindow>, public ShopViewHooks {
public:
    enum class Section { Gems, Cash };

    explicit ShopWindow(TimedOffer& welcomeOffer);

    void Initialize() override;
    void ShowSection(Section section);
    Section CurrentSection() const { return currentSection; }

    void SelectGemsSection() override { ShowSection(Section::Gems); }
    void SelectCashSection() override { ShowSection(Section::Cash); }

private:
    void OnWillShow() override;
    void OnWillHide() override;
    void AddTiles();
    void SetGems();
    void SetCash();
    void HideWelcomeOffer();
    void CarPackButton();

    TimedOffer& welcomeOffer;
    ShopLayout layout;
    TimeCountdown& welcomeCountdown;
    Section currentSection = Section::Gems;
    std::vector<GemPackPanel*> gemPanels;
    std::vector<CashPackPanel*> cashPanels;
};

}  // namespace torvane
