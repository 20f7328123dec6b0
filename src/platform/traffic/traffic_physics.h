// The traffic's Box2D world: car bodies, trigger zones and overlap checks. Owned by the TrafficSystem.
// Bodies never push each other; the drivers keep their distance themselves.
#pragma once

#include <deque>
#include <memory>

#include "platform/runtime/event.h"
#include "platform/traffic/traffic_route.h"

class b2Body;
class b2World;

namespace torvane {

// A box on the ground that reports the cars touching it. A car that goes to the pool inside it counts as leaving.
struct TrafficTrigger {
    Event<TrafficCar&> entered;
    Event<TrafficCar&> left;
};

class TrafficPhysics {
public:
    TrafficPhysics();
    ~TrafficPhysics();

    TrafficTrigger& AddTrigger(glm::vec2 centre, glm::vec2 size);
    b2Body* AddBody(TrafficCar& car);
    void RemoveBody(b2Body* body);

    // Brings the bodies to their cars and raises the triggers' events.
    void Update();
    bool IsAnyCarWithin(glm::vec2 centre, float radius) const;

    // Whether two cars in these poses would come closer than `margin`.
    static bool CarsOverlap(const TrafficPose& a, const TrafficPose& b, float margin = 0);

private:
    class Contacts;

    std::deque<TrafficTrigger> triggers;
    std::unique_ptr<Contacts> contacts;
    std::unique_ptr<b2World> world;
};

}  // namespace torvane
