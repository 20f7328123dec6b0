// Small shapes that face the camera, fly, grow and fade: a spray, a poof of smoke, an aura. Its parent owns it.
// Particles are in the emitter's own space, so they move along with it.
#pragma once

#include "platform/runtime/random.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

struct ParticleStyle3D {
    enum class Shape { Mist, Puff, Star };

    // Paint from a nozzle, along +z, for a second and a half.
    static ParticleStyle3D Spray();
    // One cloud, big enough to hide a car.
    static ParticleStyle3D Poof();
    // Sparks that rise around a car for as long as it plays.
    static ParticleStyle3D Aura();

    Shape shape = Shape::Mist;
    // Each particle's colour is somewhere between the two.
    Color color = Color::White();
    Color otherColor = Color::White();
    // So many at once on Play, and then so many a second for `duration` seconds; endlessly when that is negative.
    int burst = 0;
    float perSecond = 0;
    float duration = 0;
    float lifetime = 1;
    // They start within this distance from the emitter along each axis.
    Vec3 area{0};
    Vec3 velocity{0};
    // Added to the velocity, in a random direction.
    float scatter = 0;
    // The share of its speed that a particle loses in a second, continuously.
    float drag = 0;
    float startRadius = 0.2f;
    float endRadius = 0.2f;
};

class Particles3D : public Node3D {
public:
    explicit Particles3D(const ParticleStyle3D& style, Vec3 position = Vec3(0)) : Node3D(position), style(style) {}

    void Play();
    // Plays, and destroys the emitter when the last particle is gone.
    void PlayOnce();
    // Ends the flow; what is in the air lives out its time.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return emitting || !particles.empty(); }

    void Submit(RenderList& list, const Mat4& worldMatrix) const override;

    ParticleStyle3D style;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float age;  // From 0 to 1.
    };

    void Update() override;
    void Emit();
    Vec3 RandomInCube();

    std::vector<Particle> particles;
    Random random{1};
    float playedSeconds = 0;
    float owed = 0;
    bool emitting = false;
    bool destroyWhenDone = false;
};

}  // namespace torvane
