/*
 * Fills a list cell with one of three parts, all built once in Awake and switched by ShowOnly.
 * This lets the list reuse a cell for another kind of content without rebuilding it.
 */
#include "trading/garage/garage_cell.h"

#include "platform/kit/kit.h"
#include "trading/garage/garage_car_list_panel.h"
#include "trading/garage/new_slot_panel.h"

namespace torvane {
namespace {

Widget& BuildEmptySlot(Widget& parent) {
    const Color outline = theme::kDisabled.Lighter(0.4f);
    Widget& slot = parent.Add<Widget>().Fill().Background(theme::kMist, theme::kCardRadius).Border(outline, 4);
    slot.Row(26).Padding(20);
    kit::Glyph(slot.Add<Widget>().Width(380), "garage", 150, outline);
    Widget& details = kit::Column(slot, 8, Align::Start).Grow();
    kit::Heading(details, "Empty slot").Tint(theme::kMuted);
    kit::Caption(details, "Find a car at the market or in town.");
    return slot;
}

}  // namespace

void GarageCell::Awake() {
    Fill();
    card = &Add<GarageCarListPanel>();
    card->Fill();
    emptySlot = &BuildEmptySlot(*this);
    newSlotPanel = &Add<NewSlotPanel>();
}

void GarageCell::ShowCar(const CarPtr& car, int index, GarageData& garage) {
    ShowOnly(card);
    card->Show(car, index);
    // Only the first car's card carries the rental time. It must follow Show, which hides the
    // rental label and drops its subscription.
    if (index == 0 && garage.isRented) card->ShowRentalTime(garage);
}

void GarageCell::ShowEmptySlot() {
    ShowOnly(emptySlot);
}

void GarageCell::ShowNewSlot(GarageData& garage) {
    ShowOnly(newSlotPanel);
    newSlotPanel->Show(garage);
}

void GarageCell::ShowOnly(const Widget* part) {
    // Goes through Hide and not SetActive, so that the card also drops its subscriptions to the
    // car. Showing the card is left to ShowCar.
    if (part != card) card->Hide();
    emptySlot->SetActive(part == emptySlot);
    newSlotPanel->SetActive(part == newSlotPanel);
}

}  // namespace torvane
