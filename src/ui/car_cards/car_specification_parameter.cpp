/*
 * Draws a pill with a value, and lays a tint and a corner badge over it when it is compared with a
 * request. The mark and the text colour are independent: Hide clears the first and ResetTextColor
 * the second.
 */
#include "ui/car_cards/car_specification_parameter.h"

#include "platform/kit/kit.h"
#include "ui/car_cards/client_needs_hooks.h"

namespace torvane {
namespace {

constexpr Color kMatching = Color::Hex(0xD5F4D3);
constexpr Color kNotMatching = Color::Hex(0xFDDCDB);

}  // namespace

CarSpecificationParameter::CarSpecificationParameter(std::string glyph, std::string unit, Color ground)
    : glyph(std::move(glyph)), unit(std::move(unit)), ground(ground) {}

void CarSpecificationParameter::Awake() {
    Row(8, Align::Center, Align::Center).Height(54).Padding({18, 0}).Background(ground, kRound);
    // Stays null for a pill without a glyph, hence the checks before each later use.
    if (!glyph.empty()) parameterIcon = &kit::Glyph(*this, glyph, 30);
    paramValue = &kit::Strong(*this, {}).FontSize(27).Weight(FontWeight::Black);
    checkIcon = &Add<Widget>().Size(32, 32).CenterAt(anchor::kTopRight, {-9, 3}).Border(theme::kWhite, 3).Inactive();
    markIcon = &kit::Glyph(*checkIcon, "check", 18, theme::kWhite);
}

void CarSpecificationParameter::Fill(const std::string& value) {
    // "45,000" with the unit "mi" reads "45,000 mi".
    paramValue->SetText(unit.empty() ? value : value + " " + unit);
}

void CarSpecificationParameter::FillWithAny() {
    // Written directly and not through Fill, which would add the unit and give "ANY mi".
    paramValue->SetText("ANY");
}

const std::string& CarSpecificationParameter::Text() const {
    return paramValue->Text();
}

void CarSpecificationParameter::CheckMatchingParameter(bool isMatching) {
    mark = isMatching ? Mark::Tick : Mark::Cross;
    // The pill's own glyph gives way to the badge until Hide brings it back.
    if (parameterIcon) parameterIcon->SetActive(false);
    SetColor(isMatching ? kMatching : kNotMatching);
    markIcon->SetArt(isMatching ? "glyphs/check" : "glyphs/close");
    checkIcon->Background(isMatching ? theme::kGo : theme::kStop, kRound).SetActive(true);
}

void CarSpecificationParameter::Hide() {
    mark = Mark::None;
    if (parameterIcon) parameterIcon->SetActive(true);
    SetColor(ground);
    checkIcon->SetActive(false);
}

void CarSpecificationParameter::SetTextColor(int maskIndex) {
    // The index follows ClientNeedsHooks, 0 to 2; at() throws for anything else, including a
    // negative index, which the cast turns into a huge one.
    const bool insists = Hooks<ClientNeedsHooks>().InsistedFeatures().at(static_cast<std::size_t>(maskIndex));
    Colour(insists ? theme::kInk : theme::kMuted);
}

void CarSpecificationParameter::Colour(Color color) {
    paramValue->SetColor(color);
    if (parameterIcon) parameterIcon->SetColor(color);
}

}  // namespace torvane
