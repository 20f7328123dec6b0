/*
 * Draws one garage's tab and repaints it from GarageData when the garage, the cars or the
 * selection change. Refresh reads all it shows afresh, so callers need not say what changed.
 * TabClicked only asks for a garage to be shown; the window decides, and answers through SetState.
 */
#include "trading/garage/garage_tab_button.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "ui/car_cards/style_icon.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

// The garage is kept by reference, so it must outlive the tab. The texts left empty here are
// filled by the Refresh in Awake.
GarageTabButton::GarageTabButton(GarageData& garageData) : garageData(garageData) {
    const std::string styleName = NameOf(garageData.garageType);
    Named("garage-tab-" + styleName).Grow().Height(196).Shadow(theme::kShadow, 6).Padding({8, 10, 8, 14});
    Column(0, Align::Center, Align::Center);
    styleImage = &kit::Icon(Add<Widget>().Size(124, 84), StyleIcon(garageData.garageType), 124);
    buttonText = &kit::Strong(*this, styleName).FontSize(34);
    Widget& status = Add<Widget>().Height(40);
    carsCountLabel = &kit::Caption(status, "");
    padlockImage = &kit::Glyph(status, "lock", 34, theme::kMuted);
    rentalInfo = &kit::Pill(*this, "", theme::kWarm, theme::kWhite).CenterAt(anchor::kTop);
}

void GarageTabButton::Awake() {
    OnClick(*this, [this] { OnClicked(); });
    garageData.RentalTimeUpdated.Subscribe(*this, [this](int) { Refresh(); });
    garageData.Unlocked.Subscribe(*this, [this] { Refresh(); });
    // Needs no Refresh of its own: the window selects the garage in answer, and its own refresh,
    // when active, calls SetState on each tab.
    garageData.Rented.Subscribe(*this, [this] { TabClicked.Raise(garageData); });
    garageData.RentalIsOver.Subscribe(*this, [this] { OnRentalIsOver(); });
    InventoryManager::Instance().carsChanged.Subscribe(*this, [this](int) { Refresh(); });
    Refresh();
}

void GarageTabButton::SetState(bool value) {
    isOn = value;
    Refresh();
}

void GarageTabButton::OnClicked() {
    UIManager::Instance().HidePopups();
    if (garageData.isUnlocked) TabClicked.Raise(garageData);
}

void GarageTabButton::OnRentalIsOver() {
    Refresh();
    std::vector<GarageData>& garages = InventoryManager::Profile().garagesData;
    // Searches from the back, so the last unlocked garage wins: with the first and third of four
    // unlocked, the third is shown. If none is unlocked, the selection stays as it was.
    const auto unlocked = std::find_if(garages.rbegin(), garages.rend(), std::mem_fn(&GarageData::isUnlocked));
    if (unlocked != garages.rend()) TabClicked.Raise(*unlocked);
}

void GarageTabButton::Refresh() {
    const bool isUnlocked = garageData.isUnlocked;
    const Color restingColor = isUnlocked ? theme::kWhite : theme::kMist;
    Background(isOn ? theme::kBrand : restingColor, 28);
    styleImage->SetGrey(!isUnlocked);
    buttonText->SetColor(isOn ? theme::kWhite : theme::kInk);
    padlockImage->SetActive(!isUnlocked);

    carsCountLabel->SetActive(isUnlocked);
    carsCountLabel->SetColor(isOn ? theme::kWhite : theme::kMuted);
    const int cars = InventoryManager::Instance().GetCarCountOfStyle(garageData.garageType);
    // Three cars in five slots read as 3/5.
    carsCountLabel->SetText(fmt::format(" {}/{}", cars, garageData.slots));

    rentalInfo->SetActive(garageData.isRented);
    rentalInfo->SetText(Utility::GetTimeString_MM_SS(garageData.RentalTimeInSeconds()));
}

}  // namespace torvane
