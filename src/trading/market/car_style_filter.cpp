/*
 * Turns the chosen car style into a filtered list of the market's current offers and hands it to
 * subscribers. A pick in the dropdown, SetFilterTo and Refresh lead to Filter, which remembers the
 * option and raises the events. The sort button only shows its state here; its clicks are left to
 * whoever asks for SortButton.
 */
#include "trading/market/car_style_filter.h"

#include "platform/kit/choices.h"
#include "platform/kit/kit.h"
#include "trading/market/auctions_manager.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

constexpr float kHeight = 88;
constexpr float kTurnSeconds = 0.2f;

}  // namespace

std::vector<std::string> StyleFilterOptions() {
    std::vector<std::string> options;
    options.reserve(CarData::kStyleCount + 1);
    for (int style = 0; style < CarData::kStyleCount; ++style) {
        options.emplace_back(NameOf(static_cast<CarData::Style>(style)));
    }
    // Comes last, so its index equals kStyleCount, the value that Filter treats as no filter.
    options.emplace_back("All");
    return options;
}

CarStyleFilter::CarStyleFilter() {
    Row(20);
    dropdown = &Add<Dropdown>(StyleFilterOptions()).Named("style-filter").Size(330, kHeight);
    // Selected before the subscription below, so the initial choice neither plays the sound nor
    // filters.
    dropdown->Select(currentOptionIndex);
    dropdown->changed.Subscribe(*this, [this](int option) {
        if (option == currentOptionIndex) return;
        AudioManager::Play("tick");
        Filter(option);
    });

    sortButton = &Add<Button>().Named("sort").Size(140, kHeight).Background(theme::kWhite, 36);
    sortButton->Shadow(theme::kShadow, 6).Row(4, Align::Center, Align::Center);
    dollarText = &kit::Heading(*sortButton, "$").FontSize(46);
    arrowImage = &kit::Glyph(*sortButton, "arrow_down", 48);
    arrowImage->SetRotation(180);
}

void CarStyleFilter::SetFilterTo(CarData::Style style) {
    dropdown->Select(static_cast<int>(style));
    Refresh();
}

void CarStyleFilter::Refresh() {
    Filter(dropdown->Selected());
}

void CarStyleFilter::Filter(int option) {
    // The new index is stored before the events go out, so a handler that reads CurrentOptionIndex
    // sees the new option.
    const bool isNewOption = std::exchange(currentOptionIndex, option) != option;
    // A copy of the list, so erasing from it leaves the manager's own list whole.
    Advertisements offers = AuctionsManager::Instance().CurrentAdvertisements();
    if (option < CarData::kStyleCount) {
        std::erase_if(offers,
                      [option](const auto& offer) { return static_cast<int>(offer->carData->style) != option; });
    }
    // Raised for an unchanged option too, because Refresh relies on it after the offers have
    // changed.
    ValueChanged.Raise(offers);
    if (isNewOption) optionChanged.Raise();
}

void CarStyleFilter::ShowSortState(SortState state) {
    Color color = theme::kInk;
    if (state != SortState::Default) color = state == SortState::Ascending ? theme::kGo : theme::kStop;
    dollarText->TweenColor(color, kTurnSeconds);
    arrowImage->TweenColor(color, kTurnSeconds);
    arrowImage->TweenRotation(state == SortState::Descending ? 0 : 180, kTurnSeconds);
}

}  // namespace torvane
