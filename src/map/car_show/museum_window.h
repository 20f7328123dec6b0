// The Museum view: the collection of classic cars in their hall, and organising, watching and claiming a car show.
// Owned by UIManager's view layer.
#pragma once

#include "core/cars/car_data.h"
#include "map/car_show/museum_layout.h"
#include "platform/runtime/registry.h"
#include "ui/windows/window.h"

namespace torvane {

class CarShowTutorials;

class MuseumWindow : public Window, public Singleton<MuseumWindow> {
public:
    MuseumWindow();

    void ShowCarDetailsPanel(const CarPtr& carData) const;
    void HideCarDetailsPanel() const;
    void EnableTiles(bool enabled) const;
    // In seconds.
    static int CarShowDuration();

    const MuseumLayout layout;
    CarShowTutorials& tutorials;

private:
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;
    void OnHidden() override;

    void SortTiles() const;
    void MoveCarList(bool expanded, bool instant);
    void SetState(bool running) const;
    void OrganizeCarShowButton();
    void ClaimRewardButton() const;
    void CarShowFinished();

    bool carListExpanded = true;
    Tween carListMove, coverFade;
};

}  // namespace torvane
