/*
 * Lays out a strip with the client's portrait beside a heading, a budget and a row of
 * specifications, then fills it for a given client.
 */
#include "trading/market/auctions_client_requirements.h"

#include "platform/kit/kit.h"
#include "trading/clients/character.h"
#include "ui/car_cards/car_card_layout.h"

namespace torvane {

void AuctionsClientRequirements::Awake() {
    Background(theme::kBrandLight, theme::kCardRadius).Padding({20, 16, 28, 16}).Row(22);
    avatar = &Add<ClientAvatar>(124.0f);
    Widget& request = kit::Column(*this, 10).Grow();
    Widget& heading = kit::Row(request, 12);
    kit::Strong(heading, "Your client wants").FontSize(36).Grow();
    kit::Strong(heading, "Budget").FontSize(30);
    budget = &kit::Heading(heading, "").FontSize(44).Tint(theme::kGo.Darker(0.25f));
    carSpecifications.isRequirementsVersion = true;
    BuildParameterRow(request, carSpecifications, true);
}

void AuctionsClientRequirements::Show(const ClientData& client) {
    // Awake creates the avatar, so it must have run first: until then the pointer is null. The
    // base class handles the request itself.
    avatar->SetClient(client.spriteIndex);
    ClientRequirementsCarPanel::Show(client);
}

}  // namespace torvane
