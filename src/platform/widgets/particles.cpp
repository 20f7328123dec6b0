/*
 * Emits, moves and draws short-lived particles. Update turns the emission rate into whole
 * particles, then moves and ages what is alive and removes what has expired; Draw derives the fade
 * from the age. Positions are relative to the widget's centre, so particles in flight move along
 * with the widget.
 */
#include "platform/widgets/particles.h"

#include "platform/graphics/painter.h"
#include "platform/runtime/registry.h"

namespace torvane {
namespace {

struct BurstCounter {
    std::uint64_t bursts = 0;
};

}  // namespace

// Scatters particles over the widget's area, one BurstAt for each. The early return matters
// because Update calls this every frame, often with 0, and each real burst uses up a seed. BurstAt
// called directly goes on from the generator's current state.
void Particles::Burst(int count) {
    if (count <= 0) return;
    // Or emitters side by side would throw the same pattern. The game's own generator is left alone.
    random.Seed(++PerGame<BurstCounter>().bursts);
    const Vec2 area = GetSize();
    for (int i = 0; i < count; ++i) BurstAt(area * (Vec2{random.Value(), random.Value()} - 0.5f), 1);
}

void Particles::BurstAt(Vec2 offset, int count) {
    const auto within = [this](Vec2 range) { return random.Range(range.x, range.y); };
    for (int i = 0; i < count; ++i) {
        // Zero degrees gives (0, -1), which is up because y grows downwards; 90 degrees gives (1,
        // 0), to the right.
        const float heading = glm::radians(within(style.direction));
        // A braced list is evaluated from left to right, so the random draws happen in the order
        // of Particle's fields. Reordering them changes the pattern that a seed gives.
        particles.push_back({offset, Vec2(std::sin(heading), -std::cos(heading)) * within(style.speed),
                             within(style.size), within({0, 360}), within(style.spin), within(style.seconds), 0,
                             random.Pick(style.colors)});
    }
}

void Particles::Update() {
    // After a stall of two seconds the particles advance by a tenth of a second instead of jumping
    // or expiring all at once.
    const float delta = std::min(Time().RealDelta(), 0.1f);
    // `owed` carries the fraction over between frames: a rate of 30 at 60 frames a second adds 0.5
    // each time, so every second frame emits one particle.
    owed += rate * delta;
    Burst(static_cast<int>(owed));
    owed -= std::floor(owed);
    for (Particle& particle : particles) {
        // The clamp lets strong drag stop a particle at most, not reverse it: drag 15 over 0.1
        // seconds would otherwise multiply the velocity by -0.5.
        particle.velocity = particle.velocity * (1 - Clamp01(style.drag * delta)) + Vec2(0, style.gravity * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Draw(Painter& painter) {
    const Transform2D base = painter.state.transform;
    for (const Particle& particle : particles) {
        const Vec2 turn(std::cos(glm::radians(particle.angle)), std::sin(glm::radians(particle.angle)));
        painter.state.transform = base * Transform2D{turn, {-turn.y, turn.x}, LocalRect().Center() + particle.position};
        // Opacity rises over the first twelfth of the life and falls over the last third: at 0.05
        // the factor is 0.6, at 0.5 it is 1, at 0.9 it is 0.3.
        const float life = particle.age / particle.lifetime;
        const Color color = particle.color.WithAlpha(particle.color.a * Clamp01(std::min(life * 12, (1 - life) * 3)));
        if (style.sprite) {
            painter.DrawPicture(*style.sprite, Rect::Around({0, 0}, Vec2(particle.size)), color);
        } else {
            // The changing height makes it flutter.
            painter.FillRect(Rect::Around({0, 0}, particle.size * Vec2(1, 0.2f + 0.45f * std::abs(turn.x))), color);
        }
    }
    // The painter is shared, so whatever is drawn next must find the transform as it was.
    painter.state.transform = base;
}

}  // namespace torvane
