// Small pictures that fly from the widget's area and fade: confetti, sparkles, fireworks. Runs on real time.
#pragma once

#include "platform/graphics/picture.h"
#include "platform/runtime/random.h"
#include "platform/widgets/widget.h"

namespace torvane {

// Ranges are {least, most}.
struct ParticleStyle {
    // Without one, each particle is a small rectangle.
    Sprite sprite;
    std::vector<Color> colors{Color::White()};
    Vec2 size{20, 36}, speed{300, 900}, seconds{0.8f, 1.4f};
    // Degrees clockwise from straight up.
    Vec2 direction{0, 360};
    // Degrees a second.
    Vec2 spin{-360, 360};
    float gravity = 900;
    // The share of its speed that a particle loses in a second, roughly.
    float drag = 1.5f;
};

class Particles : public WidgetOf<Particles> {
public:
    explicit Particles(ParticleStyle style) : style(std::move(style)) {}

    void Burst(int count);
    // From one point, given from the widget's centre.
    void BurstAt(Vec2 offset, int count);
    // Emits steadily; 0 stops.
    void SetRate(float perSecond) { rate = perSecond; }
    void Clear() { particles.clear(); }

    ParticleStyle style;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin, lifetime, age;
        Color color;
    };

    void Update() override;
    void OnDisable() override { Clear(); }
    void Draw(Painter& painter) override;

    std::vector<Particle> particles;
    Random random;
    float rate = 0, owed = 0;
};

}  // namespace torvane
