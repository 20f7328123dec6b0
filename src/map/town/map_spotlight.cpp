/*
 * Leads the player to one place in the town in two stages: the camera flies there with touch
 * panning off, then a timer opens a hole in the bubble's dimmer, lays a touch-blocking cover with
 * a hand on it over the bubble, and lets the target take taps through the interface. SwitchOff
 * takes all of that down again but leaves camera movement disabled.
 */
#include "map/town/map_spotlight.h"

#include "map/town/map_manager.h"
#include "platform/scene3d/collider.h"
#include "platform/widgets/canvas.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/guide/hand_for_tutorial.h"

namespace torvane {

void MapSpotlight::Focus(CameraScrollAndPinch::Building building, float zoom, Collider& target, float holeX) {
    MapManager& map = MapManager::Instance();
    map.cameraScrollAndPinch->FocusCamera(building, zoom);
    map.DisableTouchCameraMovement();
    After(1, [this, &target, holeX] { Light(target, {holeX, 0.55f}); });
}

void MapSpotlight::Light(Collider& target, Vec2 hole) {
    MapManager::Instance().DisableTouchCameraMovement();
    CharacterDialogPopup& bubble = CharacterDialogPopup::Instance();
    bubble.EnableHole(true, 0.32f, hole.x, hole.y);
    // A car that drives through the hole must not take the tap.
    cover = bubble.Add<Widget>().Fill().BlocksTouch();
    // The hole and CenterAt count height from opposite edges, so 0.55 for the hole becomes 0.45
    // for the hand.
    cover->Add<HandForTutorial>().CenterAt({hole.x, 1 - hole.y}).SetRotation(35);
    lit = target;
    target.throughInterface = true;
    GetCanvas().SetInputEnabled(true);
}

void MapSpotlight::RemoveHand() {
    if (cover) cover->DestroyChildren();
}

void MapSpotlight::SwitchOff() {
    // Cancels a Light that is still waiting, which would otherwise open the hole again after the
    // switch-off.
    CancelAll();
    if (cover) cover->Destroy();
    if (lit) lit->throughInterface = false;
    lit = nullptr;
    CharacterDialogPopup::Instance().EnableHole(false);
}

}  // namespace torvane
