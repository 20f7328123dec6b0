// The harbour on the map: the ship and its captain, the boxes on the quay, the sign above them, and the tap that opens
// the harbour's window. The map's world owns it.
#pragma once

#include <array>

#include "map/harbour/port_auctions_config.h"
#include "map/harbour/port_introduction.h"
#include "platform/runtime/registry.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

class Captain;
class Label;
class PortContainerBox;

class Port : public Node3D, public Singleton<Port> {
public:
    void SetContainers();
    void ShowNextContainerIndicator();
    void HideNextContainerIndicator();
    void RefreshTimeToNextContainers(double seconds);

    // Opens the harbour: it takes no business until this ship has docked.
    void SendFirstShip();
    void ApproachShip();
    void ShowShipInPort();
    void Depart();
    void ResetShip();

    void PortTapped();
    // The harbour's window has closed.
    void LeaveCloseUp();

    // A ship has docked in this run.
    bool IsContainerReady() const { return delivered; }
    bool IsInputBlocked() const { return isInputBlocked; }
    PortIntroduction& Introduction() const { return *introduction; }

private:
    void Awake() override;
    void Start() override;
    void CountdownContainersButton();
    void OnShipArrived();
    void PutCaptainAboard();

    Node3D* ship = nullptr;
    Node3D* shipContainer = nullptr;
    Captain* captain = nullptr;
    std::array<PortContainerBox*, kPortContainerCount> containers{};
    PortIntroduction* introduction = nullptr;
    Widget* lockSign = nullptr;
    Label* nextContainersText = nullptr;
    Tween voyage, departure;
    bool delivered = false;
    bool isInputBlocked = false;
    bool isShipMoving = false;
};

}  // namespace torvane
