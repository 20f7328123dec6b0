/*
 * Runs the harbour scene from the auction manager's events: the countdown sends the ship, and
 * availability shows or hides the boxes. A voyage goes from ApproachShip through OnShipArrived and
 * ShowShipInPort to Depart, and ResetShip ends it. The first ship also holds isInputBlocked until
 * it docks, which keeps the boxes as they are and the window shut. Taps on the quay and the signs
 * all end in PortTapped.
 */
#include "map/harbour/port.h"

#include "core/inventory/inventory_manager.h"
#include "map/harbour/captain.h"
#include "map/harbour/harbour_models.h"
#include "map/harbour/port_auctions_manager.h"
#include "map/harbour/port_auctions_window.h"
#include "map/harbour/port_container_box.h"
#include "map/town/map_manager.h"
#include "map/town/town_config.h"
#include "map/town/town_view.h"
#include "platform/json/config.h"
#include "platform/kit/kit.h"
#include "platform/scene3d/mesh_node.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr float kApproachSeconds = 7, kDockedSeconds = 60, kDepartureSeconds = 8;

const HarbourPlan& Plan() {
    return Config<TownConfig>().harbour;
}

}  // namespace

void Port::Awake() {
    const HarbourPlan& plan = Plan();
    ship = &Add<MeshNode>(BuildShip());
    shipContainer = &ship->Add<MeshNode>(BuildShipCargo());
    captain = &ship->Add<Captain>();
    // This needs the ship, cargo and captain made above, as it places all three.
    ResetShip();

    // Flat, so that a box standing on it is hit first.
    const Bounds quay{{plan.quayFromX, 0, plan.quayEdgeZ - 18}, {plan.quayToX, 0.3f, plan.quayEdgeZ}};
    Add<Collider>("harbor", quay).tapped.Subscribe(*this, [this] { CountdownContainersButton(); });
    for (int i = 0; i < kPortContainerCount; ++i) {
        containers[i] = &Add<PortContainerBox>(i, plan.boxes.at(i), Config<PortAuctionsConfig>().containers[i].color);
    }
    introduction = &Add<PortIntroduction>(*containers[0]);

    const Action onTap = Guard([this] { CountdownContainersButton(); });
    TownView& view = TownView::Instance();
    lockSign = view.AddLabel(plan.label, "Harbor", onTap).ParentWidget();
    kit::Icon(*lockSign, "icons/lock", 44).SetSiblingIndex(0);
    nextContainersText = &view.AddLabel(plan.label, "", onTap);
    kit::Icon(*nextContainersText->ParentWidget(), "icons/ship", 52).SetSiblingIndex(0);
    HideNextContainerIndicator();

    PortAuctionsManager& manager = PortAuctionsManager::Instance();
    manager.TimeToNextContainerUpdated.Subscribe(*this, [this](double span) { RefreshTimeToNextContainers(span); });
    manager.ContainersAvailabilityChanged.Subscribe(*this, [this](const std::vector<bool>&) { SetContainers(); });
    manager.countdownStarted.Subscribe(*this, [this] { ShowNextContainerIndicator(); });
}

void Port::Start() {
    lockSign->SetActive(!InventoryManager::Profile().carShowIntroduced);
    SetContainers();
}

void Port::SetContainers() {
    // While the first ship is under way the containers may already be filled, but the boxes must
    // not show it yet.
    if (isInputBlocked) return;
    for (int i = 0; i < kPortContainerCount; ++i) {
        const bool shown =
            PortAuctionsManager::ContainersAvailable()[i] && InventoryManager::Profile().carShowIntroduced;
        // Only a box whose state differs is touched, so a repeated call does not show or hide it
        // again.
        if (shown != containers[i]->IsActive()) shown ? containers[i]->Show() : containers[i]->Hide();
    }
}

void Port::ShowNextContainerIndicator() {
    const PlayerProfile& profile = InventoryManager::Profile();
    if (!profile.carShowIntroduced) return;
    lockSign->SetActive(false);
    // The countdown stays hidden until the first auction has been introduced, though the lock goes
    // earlier.
    if (profile.auctionsIntroduced) nextContainersText->ParentWidget()->SetActive(true);
}

void Port::HideNextContainerIndicator() {
    nextContainersText->SetText("");
    nextContainersText->ParentWidget()->SetActive(false);
}

void Port::RefreshTimeToNextContainers(double seconds) {
    nextContainersText->SetText(FormatDeliveryTime(seconds));
    // The voyage takes as long as the limit, so a ship sent at 7 seconds docks as the countdown
    // ends. Later updates find isShipMoving set and do not start it afresh.
    if (seconds > 1 && seconds <= kApproachSeconds && !isShipMoving) ApproachShip();
}

void Port::SendFirstShip() {
    // The block goes up before the containers are filled, so that SetContainers ignores any change
    // this causes.
    isInputBlocked = true;
    PortAuctionsManager::Instance().FillContainers();
    ApproachShip();
}

void Port::ApproachShip() {
    // The reset comes first: it stops an earlier voyage or a pending departure, but also clears
    // isShipMoving and hides the ship, which are then set again.
    ResetShip();
    isShipMoving = true;
    lockSign->SetActive(false);
    ship->SetActive(true);
    voyage = ship->TweenPosition(Plan().shipPort, kApproachSeconds).OnComplete([this] { OnShipArrived(); });
}

void Port::OnShipArrived() {
    // The exchange reads the block and lifts it in one step, so only the ship from SendFirstShip
    // starts the countdown. It is lifted before the containers are filled; otherwise SetContainers
    // would still turn back.
    if (std::exchange(isInputBlocked, false)) {
        PortAuctionsManager::Instance().FillContainers();
        PortAuctionsManager::Instance().StartCountdown();
    }
    ShowShipInPort();
    AudioManager::Play("horn", 0.7f * AudioManager::SoundVolume());
}

void Port::ShowShipInPort() {
    // Starting from a reset makes this work without a voyage before it. It also puts the cargo
    // back and the captain aboard, so the changes below must follow it.
    ResetShip();
    delivered = true;
    ship->SetActive(true);
    ship->position = Plan().shipPort;
    shipContainer->SetActive(false);
    // The captain is the ship's child, so the ship must be at its berth first; moving it
    // afterwards would carry him off the quay.
    captain->SetWorldPosition(Plan().captain);
    captain->SetYaw(-45);
    captain->Wave();
    departure = AfterGameSeconds(kDockedSeconds, [this] { Depart(); });
}

void Port::Depart() {
    // Back on deck he sails with the ship. The cargo stays hidden until the reset at the end of
    // the trip.
    PutCaptainAboard();
    voyage =
        ship->TweenPosition(Plan().shipEnd, kDepartureSeconds).Eased(Ease::InSine).OnComplete([this] { ResetShip(); });
}

void Port::ResetShip() {
    voyage.Kill();
    departure.Kill();
    isShipMoving = false;
    ship->position = Plan().shipStart;
    ship->SetActive(false);
    shipContainer->SetActive(true);
    PutCaptainAboard();
}

void Port::PutCaptainAboard() {
    // The position is relative to the ship, so it holds wherever she lies.
    captain->position = {-12.3f, kShipDeckHeight, 0};
    captain->SetYaw(-90);
    captain->Idle();
}

void Port::CountdownContainersButton() {
    const MapManager& map = MapManager::Instance();
    // These checks are for taps in the scene; the map's badge calls PortTapped directly and skips
    // them.
    if (!map.AcceptsTap() || map.isInTransition) return;
    AudioManager::Play("click");
    PortTapped();
}

void Port::PortTapped() {
    CharacterDialogPopup& bubble = CharacterDialogPopup::Instance();
    // The order matters: a locked harbour explains itself first, then a first ship still at sea,
    // and only then can the window open.
    if (!InventoryManager::Profile().carShowIntroduced) {
        bubble.Show({.text = "The Harbor is unavailable at this moment. Visit the <color=#66c43c><b>Classic Car "
                             "Show</b></color> first.",
                     .acceptButtonText = "Go to Classic Car Show",
                     .closePopupCallback =
                         [] {
                             MapManager::Instance().cameraScrollAndPinch->FocusCamera(
                                 CameraScrollAndPinch::Building::Museum);
                         },
                     .buttonWidth = 480});
    } else if (isInputBlocked) {
        bubble.Show(
            {.text = "Wait a second for the ship", .popupPosition = CharacterDialogPopup::PopupPosition::Bottom});
    } else if (UIManager::IsEventSystemEnabled()) {
        PortAuctionsWindow::Instance().Show();
    }
}

void Port::LeaveCloseUp() {
    for (PortContainerBox* box : containers) box->LeaveCloseUp();
}

}  // namespace torvane
