/*
 * Shows an offer's kind or deal grade on a coloured plate, with a countdown below it for timed
 * offers. Show first clears what the previous offer left behind, then draws the badge, starts the
 * animations for a deal and subscribes to the offer's timer events. Those subscriptions belong to
 * one owner, which Hide cancels. The grade's numeric order matters throughout: it indexes the
 * table of looks and decides what counts as a deal.
 */
#include "trading/market/deal_badge.h"

#include <fmt/format.h>

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "platform/widgets/canvas.h"

namespace torvane {
namespace {

using Grade = AdvertisementData::AdvertisementSubtype;

struct Look {
    const char* name;
    Color color;
    const char* glyph;
};

constexpr Color kSuperDealSecondaryColor = Color::Hex(0xFF9D2E);
constexpr Look kAuctionLook{"AUCTION", theme::kBrand, "glyphs/gavel"};
// By grade.
constexpr std::array<Look, 5> kLooks{{{"BUY NOW", theme::kMuted, "glyphs/cart"},
                                      {"FAIR PRICE", Color::Hex(0x4C7DF0), "glyphs/check"},
                                      {"GOOD DEAL", theme::kGo, "glyphs/tag"},
                                      {"GREAT DEAL", theme::kGems, "glyphs/tag"},
                                      {"SUPER DEAL", theme::kStop, "glyphs/tag"}}};

bool IsAuction(const AdvertisementData& offer) {
    return offer.advertisementType == AdvertisementData::AdvertisementType::Auction;
}

// Depends on the grades being declared from worst to best, so that GoodDeal and those above it
// compare as greater or equal.
bool IsDeal(const AdvertisementData& offer) {
    return !IsAuction(offer) && offer.advertisementSubtype >= Grade::GoodDeal;
}

const Look& LookOf(const AdvertisementData& offer) {
    if (IsAuction(offer)) return kAuctionLook;
    // A grade outside the known values takes entry 0 instead of reading past the table.
    return kLooks[IsKnown(offer.advertisementSubtype) ? static_cast<std::size_t>(offer.advertisementSubtype) : 0];
}

// For a good deal with a price difference of -12, the large badge reads "GOOD DEAL" over "12% OFF"
// and the small one "GOOD DEAL -12%". The large badge drops the sign because "OFF" already says
// it.
std::string TextOf(const AdvertisementData& offer, bool isLarge) {
    const char* name = LookOf(offer).name;
    if (IsAuction(offer)) return name;
    if (!IsDeal(offer)) {
        return fmt::format("<b>{}</b>",
                           isLarge && offer.advertisementSubtype == Grade::Regular ? "READY TO BUY" : name);
    }
    return isLarge ? fmt::format("<b>{}</b><br>{}% OFF", name, std::abs(offer.priceDifference))
                   : fmt::format("{} {}%", name, offer.priceDifference);
}

}  // namespace

DealBadge::DealBadge(bool isLargeBadge) : isLargeBadge(isLargeBadge) {
    // Apart by more than the plate's jump, so that the countdown never touches it.
    Column(12, Align::Start).Pivot(anchor::kTopLeft);
    plate = &kit::Row(*this, 8).Padding(isLargeBadge ? Insets{22, 12} : Insets{18, 8});
    plate->Background(theme::kMuted, isLargeBadge ? 22 : kRound).Shadow(theme::kShadow, 4);
    icon = &kit::Icon(*plate, kAuctionLook.glyph, 30);
    text = &kit::Strong(*plate, "").Tint(theme::kWhite).FontSize(isLargeBadge ? 36 : 27).Weight(FontWeight::Black);
    // Given the room, the countdown keeps to the bottom and off the car.
    kit::Spacer(*this);
    // Over the car the large badge's time has to hold its own against the scene behind it.
    countdown = &kit::Pill(*this, "", theme::kInk.WithAlpha(0.8f), theme::kWhite)
                     .Height(isLargeBadge ? 52 : 42)
                     .Padding({isLargeBadge ? 20.0f : 16.0f, 0});
    countdown->FontSize(isLargeBadge ? 32 : 25);
}

// At 9:16 (0.5625) or wider the scale is 1. Below that it starts just above 1.3 and grows as the
// screen narrows: a ratio of 0.5 gives 0.0625 * 7.2 + 1.3 = 1.75. The cap of 3 takes over at about
// 0.326.
float DealBadge::LargeScaleFor(float widthOverHeight) {
    constexpr float kReferenceRatio = 9.0f / 16;
    if (widthOverHeight >= kReferenceRatio) return 1;
    return std::min((kReferenceRatio - widthOverHeight) * 7.2f + 1.3f, 3.0f);
}

void DealBadge::Show(AdvertisementPtr offer) {
    // Must come before the new offer is stored, so that the old offer's events can no longer
    // redraw a badge that shows another one.
    Hide();
    advertisementData = std::move(offer);
    if (isLargeBadge) {
        // Hide has already made the badge inactive, so returning here leaves it hidden.
        if (IsAuction(*advertisementData)) return;
        const Vec2 screen = GetCanvas().Size();
        SetScale(LargeScaleFor(screen.x / screen.y));
    }
    ShowBadge();
    ShowTimeLeft();
    // Tested apart from isTimedOffer: a deal whose time has fallen below zero is still shown, but
    // stands still.
    if (IsDeal(*advertisementData) && advertisementData->timeLeft >= 0) Animate();
    if (!advertisementData->isTimedOffer) return;
    advertisementData->ElapsedTimeUpdated.Subscribe(following, [this] { ShowTimeLeft(); });
    // When time runs out the badge stays visible and only its movement ends.
    advertisementData->TimeIsUp.Subscribe(following, [this] { StopAnimations(); });
}

void DealBadge::ShowDummyBadge(AdvertisementPtr offer, std::string timeText) {
    advertisementData = std::move(offer);
    ShowBadge();
    // Seen only if the offer is a timed one, since ShowBadge switches the countdown off otherwise.
    countdown->SetText(std::move(timeText));
}

void DealBadge::Hide() {
    following.CancelAll();
    StopAnimations();
    SetActive(false);
}

void DealBadge::ShowBadge() {
    const AdvertisementData& offer = *advertisementData;
    plate->SetColor(LookOf(offer).color);
    icon->SetArt(LookOf(offer).glyph);
    // The icon appears only on the small badge of an offer without a countdown.
    icon->SetActive(!offer.isTimedOffer && !isLargeBadge);
    text->SetText(TextOf(offer, isLargeBadge));
    countdown->SetActive(offer.isTimedOffer);
    SetActive(true);
}

void DealBadge::ShowTimeLeft() {
    // A time below zero is shown as zero.
    const int seconds = std::max(0, advertisementData->timeLeft);
    countdown->SetText(isLargeBadge ? Utility::GetTimeString_MM_SS(seconds) : Utility::GetTimeString_HH_MM_SS(seconds));
}

void DealBadge::Animate() {
    // Yoyo runs the jump back and forth without end, so it lasts until StopAnimations kills it.
    jump = plate->Jump({0, 0}, 8, 1, 0.5f).Loops(kForever, LoopType::Yoyo);
    // Only an unsold super deal flashes as well; the other deals just jump.
    if (advertisementData->advertisementSubtype != Grade::SuperDeal || advertisementData->IsSold()) return;
    flash = plate->TweenColor(kSuperDealSecondaryColor, 1).Eased(Ease::InQuart).Loops(kForever, LoopType::Yoyo);
}

void DealBadge::StopAnimations() {
    jump.Kill();
    flash.Kill();
    // A killed tween leaves the plate wherever it was, so position and colour are put back by
    // hand. Before the first Show there is no offer to take the colour from.
    plate->SetPosition({0, 0});
    if (advertisementData) plate->SetColor(LookOf(*advertisementData).color);
}

}  // namespace torvane
