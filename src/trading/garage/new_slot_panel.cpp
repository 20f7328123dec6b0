/*
 * Sells one more slot of the garage last given to Show, which must therefore run before the button
 * can be used. A purchase checks the balance, takes the money, adds the slot and then has the
 * garage window reload its list.
 */
#include "trading/garage/new_slot_panel.h"

#include "core/analytics/report_records.h"
#include "core/economy/economy_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/garage/garage_window.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

NewSlotPanel::NewSlotPanel() {
    Fill().Background(theme::kBrandLight, theme::kCardRadius).Shadow(theme::kShadow, 6).Row(26).Padding(20);
    kit::Icon(Add<Widget>().Width(380), "icons/slot", 220);
    Widget& details = kit::Column(*this, 8, Align::Start).Grow();
    kit::Heading(details, "New parking slot");
    kit::Body(details, "Room for one more car.").Margin({0, 0, 0, 16});
    buyButton = &kit::Button(details, "").Icon("glyphs/plus", 44).Named("buy-slot").Width(340);
    buyButton->OnClick(*this, [this] { BuyNewSlotButton(); });
}

void NewSlotPanel::Show(GarageData& garage) {
    garageData = &garage;
    buyButton->SetText("$" + Utility::FormatToThousands(Utility::GetSlotPrice(garage)));
}

void NewSlotPanel::BuyNewSlotButton() {
    // The price is worked out again at the tap, so the charge follows the garage's present state
    // and not the label.
    const int price = Utility::GetSlotPrice(*garageData);
    if (InventoryManager::Profile().softCurrency < price) return DialogWindow::Instance().ShowCannotAffordSlot();

    Wallet::Instance().SpendSoftCurrency(price);
    // The record is filled in before the call runs, so NextSlotNumber is read before the slot is
    // added.
    Garages::Instance().AddGarageSlot(*garageData, {.carStyle = NameOf(garageData->garageType),
                                                    .slotNumber = garageData->NextSlotNumber(),
                                                    .softCurrencyPrice = price,
                                                    .location = "Garage"});
    // The list needs a new row count: five slots with three cars had 6 rows, and six slots have 7.
    GarageWindow::Instance().Refresh();
    AudioManager::Play("carBought");
    if (IsTutorialRunning()) Hooks<TutorialHooks>().PerformNextTutorialAction();
}

}  // namespace torvane
