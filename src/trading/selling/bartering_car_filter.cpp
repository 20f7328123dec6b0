/*
 * Narrows the player's cars to one style and displays the sort order that it is told. A new choice
 * in the dropdown raises ValueChanged with the filtered list. It does not sort: the sort button
 * gets its look here but no click handler.
 */
#include "trading/selling/bartering_car_filter.h"

#include "core/inventory/inventory_manager.h"
#include "platform/kit/choices.h"
#include "platform/kit/kit.h"
#include "trading/market/car_style_filter.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

void BarteringCarFilter::Awake() {
    Row(16);
    dropdown = &Add<Dropdown>(StyleFilterOptions()).Named("sell-filter").Size(280, 92);
    dropdown->changed.Subscribe(*this, [this](int option) {
        // The new option is stored before FilteredCars reads it, and choosing the current one
        // again does nothing.
        if (std::exchange(currentOptionIndex, option) == option) return;
        AudioManager::Play("tick");
        ValueChanged.Raise(FilteredCars());
    });

    sortButton = &kit::CardButton(*this, 0, 0).Named("sell-sort").Size(136, 92);
    sortButton->Row(6, Align::Center, Align::Center);
    dollarText = &kit::Heading(*sortButton, "$");
    arrow = &kit::Glyph(*sortButton, "arrow_up", 46);
    ResetToDefault();
}

void BarteringCarFilter::ResetToDefault() {
    // Set before Select, so that the dropdown's handler would see no change and return without a
    // sound or an event.
    currentOptionIndex = kAll;
    dropdown->Select(kAll);
}

std::vector<CarPtr> BarteringCarFilter::FilteredCars() const {
    // A copy, so that erasing from it leaves the profile's own list whole.
    std::vector<CarPtr> cars = InventoryManager::Profile().cars;
    if (currentOptionIndex != kAll)
        std::erase_if(cars, [this](const CarPtr& car) { return static_cast<int>(car->style) != currentOptionIndex; });
    return cars;
}

void BarteringCarFilter::ShowSortState(SortState state) {
    constexpr float kSeconds = 0.2f;
    const Color sorted = state == SortState::Ascending ? theme::kStop : theme::kGo;
    for (Widget* part : {dollarText, arrow}) {
        // Ends a colour or rotation still running from an earlier state before the next one
        // starts.
        part->KillTweens();
        part->TweenColor(state == SortState::Default ? theme::kInk : sorted, kSeconds);
    }
    arrow->TweenRotation(state == SortState::Descending ? 0.0f : 180.0f, kSeconds);
}

void BarteringCarFilter::LockSortButton(bool locked) {
    sortButton->SetInteractable(!locked);
    sortButton->SetAlpha(locked ? 0.5f : 1);
    if (locked) ShowSortState(SortState::Default);
}

}  // namespace torvane
