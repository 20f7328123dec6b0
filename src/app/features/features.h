// Each folder's share of the main scene: its managers go under `scene`, its windows into `ui`, and its classes are
// connected to the hooks that they implement. They are added in this order.
#pragma once

namespace torvane {

class Node;
class UIManager;

void AddSharedUi(Node& scene, UIManager& ui);
void AddSelling(Node& scene, UIManager& ui);
void AddTrading(Node& scene, UIManager& ui);
void AddMap(Node& scene, UIManager& ui);
void AddCareer(Node& scene, UIManager& ui);
void AddServices(Node& scene, UIManager& ui);
void AddStatsRewardsAndLinks(Node& scene, UIManager& ui);
void AddSocial(UIManager& ui);
void AddSettings(Node& scene, UIManager& ui);

}  // namespace torvane
