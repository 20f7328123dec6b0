/*
 * Builds the widgets of the haggling card once and hands back pointers to those that change later.
 * The card holds two panels, one for a regular car with its facts and chat and one for the unique
 * car, above a shared row of buttons. Texts that depend on the car start empty and are filled in
 * by the popup. ShowPanels() picks the panel and its colors, while the popup decides which buttons
 * show.
 */
#include "map/haggling/negotiations_layout.h"

#include "trading/clients/character.h"

namespace torvane {
namespace {

using namespace theme;

constexpr float kRadius = 48;
constexpr float kAvatarSize = 150;

// Of a fixed size, so that nothing jumps while the dots are typed.
ChatBubble BuildBubble(Widget& row, Vec2 size, bool isPlayers) {
    // The lines set their prices in size 30, so the text is laid out at that size and then enlarged.
    constexpr float kZoom = 1.3f;
    // The tail is a triangle centered on the edge that faces the speaker's avatar. Its base is at
    // 0.4 or 0.6 of its width, not at the middle, so it reaches 4.4 of its 44 units into the
    // bubble and no gap shows.
    ChatBubble bubble{};
    bubble.frame = &row.Add<Widget>().Size(size.x, size.y).Background(kWhite, 36);
    const float base = isPlayers ? 0.4f : 0.6f;
    const Vec2 side = isPlayers ? anchor::kRight : anchor::kLeft;
    bubble.tail = &bubble.frame->Add<Polygon>(kWhite, std::vector<Vec2>{{base, 0}, side, {base, 1}});
    bubble.tail->Size(44, 44).CenterAt(side);
    // The margins come off before the division, so the enlarged text fills the bubble and no more:
    // for the player's 700 by 96 that is 636 by 80, laid out as about 489 by 62.
    const Vec2 room = (size - Vec2(64, 16)) / kZoom;
    bubble.text = &kit::Body(*bubble.frame, "").FontSize(29).Tint(kWhite).Size(room.x, room.y);
    bubble.text->Aligned(isPlayers ? Align::End : Align::Start).SetScale(kZoom);
    bubble.SetColor(isPlayers ? kInk : kClientDefaultMessageColor);
    return bubble;
}

void BuildCarFacts(Widget& panel, NegotiationsLayout& layout) {
    Widget& row = kit::Row(panel);
    Widget& facts = kit::Column(row, 10).Grow();
    Widget& title = kit::Row(facts, 16);
    layout.carName = &kit::Title(title, "");
    layout.carYear = &kit::Strong(title, "").Tint(kMuted);
    Widget& pills = kit::Row(facts, 10);
    // The loop goes over the addresses of the layout's pointers, so each new pill lands in its own
    // field, in the order shown on the card.
    for (Label** pill : {&layout.style, &layout.engine, &layout.transmission, &layout.mileage}) {
        *pill = &kit::Pill(pills, "");
    }
    layout.marketPrice = &kit::Stat(row, "Market value", "", Align::End);
}

void BuildChat(Widget& panel, NegotiationsLayout& layout) {
    Widget& chat = kit::Column(panel, 14).Padding(20).Background(kSky, kCardRadius);
    // The player's bubble is added before the avatar and the seller's after it, which puts each
    // avatar on the side that its bubble's tail points to.
    Widget& player = kit::Row(chat, 30, Align::End).Height(104);
    layout.playersResponse = BuildBubble(player, {700, 96}, true);
    kit::Avatar(player, 104, kWhite).SetArt("characters/player");

    Widget& seller = kit::Row(chat, 30);
    layout.clientAvatar = &seller.Add<ClientAvatar>(kAvatarSize).Background(kWhite, kRound);
    layout.responseMessage = BuildBubble(seller, {670, 136}, false);
    const ParticleStyle anger{.sprite = Art("effects/angry"),
                              .size = {44, 76},
                              .speed = {220, 520},
                              .seconds = {0.9f, 1.5f},
                              .direction = {-25, 55},
                              .spin = {-50, 50},
                              .gravity = -120};
    // Centered over the avatar, half its width in from the row's left edge. Nothing is emitted
    // until the popup calls Burst().
    layout.emojiMadParticle =
        &seller.Add<Particles>(anger).Size(60, 60).CenterAt(anchor::kLeft, {kAvatarSize / 2, -50});

    Widget& mood = kit::Row(panel, 18);
    kit::Caption(mood, "Seller's mood");
    kit::Icon(mood, "icons/thumb_down", 52);
    layout.clientEmotionsSlider = &kit::Progress(mood, kGold).Grow();
    kit::Icon(mood, "icons/thumb_up", 52);
}

void BuildUniqueCar(Widget& panel, NegotiationsLayout& layout) {
    Widget& row = kit::Row(panel);
    Widget& stage = row.Add<Widget>().Size(450, 320);
    // The glow is added before the car's picture so that it lies behind it.
    kit::Icon(stage, "effects/glow", 460).Tint(kGold.WithAlpha(0.55f));
    layout.carRender = &stage.Add<Image>().Size(450, 300);
    Widget& facts = kit::Column(row, 8).Grow();
    layout.uniqueCarName = &kit::Title(facts, "").Tint(kGold);
    kit::Caption(facts, "Market value").Tint(kBrandLight);
    layout.uniqueMarketPrice = &kit::Heading(facts, "").Tint(kWhite);
    layout.uniqueCarInfo = &kit::Body(panel, "").FontSize(36).Tint(kWhite).Centered();
}

}  // namespace

// Frame and tail are separate widgets and have to change together to look like one shape.
void ChatBubble::SetColor(Color color) const {
    frame->SetColor(color);
    tail->SetColor(color);
}

// Exactly one panel is active afterwards. The card and the label are shared, so both looks set
// every color, and a border of 0 removes the gold one left by a unique car.
void NegotiationsLayout::ShowPanels(bool isUnique) const {
    card->Gradient(isUnique ? kInkLight : kWhite, isUnique ? kInk : kPaper, kRadius).Border(kGold, isUnique ? 6 : 0);
    buyCarLabel->Tint(isUnique ? kGold : kWhite).Background(isUnique ? kInk : kBrand, kRound);
    negotiationsPanel->SetActive(!isUnique);
    uniqueCarPanel->SetActive(isUnique);
}

NegotiationsLayout BuildNegotiationsLayout(Widget& root) {
    NegotiationsLayout layout{};
    root.Width(1020).At(anchor::kBottom, {0, -kBottomBarHeight - 48}).Column();
    Widget& card = kit::Column(root, 20).Padding({32, 48, 32, 32}).Shadow(kInk.WithAlpha(0.3f), 12).BlocksTouch();
    layout.card = &card;
    layout.negotiationsPanel = &kit::Column(card, 18);
    BuildCarFacts(*layout.negotiationsPanel, layout);
    BuildChat(*layout.negotiationsPanel, layout);
    layout.uniqueCarPanel = &kit::Column(card, 8);
    BuildUniqueCar(*layout.uniqueCarPanel, layout);

    Widget& buttons = kit::Row(card);
    // All four buttons share the row and grow, so those that are active divide its width: two for
    // a regular car, one for a unique car or when only OK is left.
    layout.bargain = &kit::Button(buttons, "BARGAIN", kWarm).Big().Named("Bargain").Grow();
    layout.buy = &kit::Button(buttons, "BUY", kGo).Big().Named("Buy").Grow();
    layout.buyGems = &kit::Button(buttons, "", kGems).Big().Icon("icons/gem", 68).Named("BuyGems").Grow();
    layout.ok = &kit::Button(buttons, "OK", kBrand).Big().Named("OK").Grow();

    // Floating keeps the labels and the close button out of the card's column, so they can
    // straddle its top edge without pushing the panels down.
    Widget& labels = kit::Row(card, 14).Pin(anchor::kTopLeft, anchor::kLeft, {36, 0}).Floating();
    layout.buyCarLabel = &kit::Pill(labels, "BUY THIS CAR").FontSize(32).Height(66).Padding({30, 0});
    layout.noSlotsAlert = &kit::Pill(labels, "NO FREE SLOTS", kStop, kWhite).FontSize(32).Height(66).Padding({30, 0});
    layout.close = &kit::CloseButton(card).Floating().CenterAt(anchor::kTopRight, {-60, -4});
    layout.close->Background(kStop, kRound).Border(kWhite, 6);
    return layout;
}

}  // namespace torvane
