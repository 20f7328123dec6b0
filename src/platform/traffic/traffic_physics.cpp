/*
 * Mirrors the cars into a Box2D world that serves only to detect touching, with the world's x and
 * z as Box2D's x and y. Update moves the bodies to their cars' poses and steps the world; the
 * listener notes each contact that begins or ends, and Raise then passes them to the triggers. The
 * overlap checks work from poses and need no step.
 */
#include "platform/traffic/traffic_physics.h"

#include <cmath>
#include <utility>

#include <box2d/box2d.h>

#include "platform/traffic/traffic_car.h"

namespace torvane {
namespace {

// Each side's mask names only the other's category, so cars meet triggers but never one another.
constexpr uint16 kCarCategory = 1;
constexpr uint16 kTriggerCategory = 2;

b2Transform ToTransform(const TrafficPose& pose) {
    b2Transform transform;
    transform.p.Set(pose.position.x, pose.position.y);
    // A unit heading is already the cosine and sine of its angle; any other length would distort
    // the shape.
    transform.q.c = pose.heading.x;
    transform.q.s = pose.heading.y;
    return transform;
}

b2PolygonShape CarShape(float margin) {
    b2PolygonShape shape;
    // Each side grows by half the margin, so two such boxes touch when the cars are a whole margin
    // apart.
    shape.SetAsBox((TrafficCar::kLength + margin) / 2, (TrafficCar::kWidth + margin) / 2);
    return shape;
}

template <class T>
T* OwnerOf(b2Body* body) {
    return reinterpret_cast<T*>(body->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// Box2D reports contacts while its world is locked, so they are kept and raised afterwards.
class TrafficPhysics::Contacts : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Keep(*contact, true); }
    void EndContact(b2Contact* contact) override { Keep(*contact, false); }

    void Raise() {
        // The list is emptied before the events go out, because a handler that pools a car gets
        // back here through RemoveBody.
        for (const Change& change : std::exchange(changes, {})) {
            (change.entered ? change.trigger->entered : change.trigger->left).Raise(*change.car);
        }
    }

private:
    struct Change {
        TrafficTrigger* trigger;
        TrafficCar* car;
        bool entered;
    };

    void Keep(b2Contact& contact, bool entered) {
        b2Fixture* zone = contact.GetFixtureA();
        b2Fixture* car = contact.GetFixtureB();
        // Box2D may report the pair in either order; only the trigger's fixture is a sensor.
        if (!zone->IsSensor()) std::swap(zone, car);
        changes.push_back({OwnerOf<TrafficTrigger>(zone->GetBody()), OwnerOf<TrafficCar>(car->GetBody()), entered});
    }

    std::vector<Change> changes;
};

TrafficPhysics::TrafficPhysics()
    : contacts(std::make_unique<Contacts>()), world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // The class declares contacts before world, so the listener outlives the world that points to
    // it.
    world->SetContactListener(contacts.get());
    // Box2D does not refresh contacts between a static body and a sleeping one, so a sleeping car
    // would miss its triggers.
    world->SetAllowSleeping(false);
}

TrafficPhysics::~TrafficPhysics() = default;

TrafficTrigger& TrafficPhysics::AddTrigger(glm::vec2 centre, glm::vec2 size) {
    // A deque that grows at its end leaves its elements in place, so the pointer kept in the body
    // stays valid.
    TrafficTrigger& trigger = triggers.emplace_back();
    b2BodyDef body;
    body.position.Set(centre.x, centre.y);
    body.userData.pointer = reinterpret_cast<uintptr_t>(&trigger);
    b2PolygonShape shape;
    shape.SetAsBox(size.x / 2, size.y / 2);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = true;
    fixture.filter.categoryBits = kTriggerCategory;
    fixture.filter.maskBits = kCarCategory;
    world->CreateBody(&body)->CreateFixture(&fixture);
    return trigger;
}

b2Body* TrafficPhysics::AddBody(TrafficCar& car) {
    const b2Transform transform = ToTransform(car.Pose());
    b2BodyDef definition;
    definition.type = b2_dynamicBody;  // static sensors take no notice of kinematic bodies
    definition.position = transform.p;
    definition.angle = transform.q.GetAngle();
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&car);
    const b2PolygonShape shape = CarShape(0);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.filter.categoryBits = kCarCategory;
    fixture.filter.maskBits = kTriggerCategory;
    b2Body* body = world->CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
}

void TrafficPhysics::RemoveBody(b2Body* body) {
    world->DestroyBody(body);
    // Destroying the body ends its contacts, so the triggers it stood in hear at once that the car
    // left.
    contacts->Raise();
}

void TrafficPhysics::Update() {
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        // Triggers are static bodies; reading their owner as a car would be wrong.
        if (body->GetType() != b2_dynamicBody) continue;
        const b2Transform transform = ToTransform(OwnerOf<TrafficCar>(body)->Pose());
        if (transform.p != body->GetPosition()) body->SetTransform(transform.p, transform.q.GetAngle());
    }
    world->Step(0, 0, 0);  // a step of no time only refreshes the contacts
    contacts->Raise();
}

bool TrafficPhysics::IsAnyCarWithin(glm::vec2 centre, float radius) const {
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2PolygonShape car = CarShape(0);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody) continue;
        // Taken from the car, since its body may lag behind until the next Update.
        const b2Transform transform = ToTransform(OwnerOf<TrafficCar>(body)->Pose());
        if (b2TestOverlap(&circle, 0, &car, 0, ToTransform({.position = centre}), transform)) return true;
    }
    return false;
}

bool TrafficPhysics::CarsOverlap(const TrafficPose& a, const TrafficPose& b, float margin) {
    const b2Transform first = ToTransform(a), second = ToTransform(b);
    // A cheap first test: at a margin of 0.2 the limit is 8.9, while boxes with a diagonal of
    // about 6.95 cannot touch beyond that length.
    if (b2Distance(first.p, second.p) > TrafficCar::kLength + TrafficCar::kWidth + margin) return false;
    const b2PolygonShape shape = CarShape(margin);
    return b2TestOverlap(&shape, 0, &shape, 0, first, second);
}

}  // namespace torvane
