/*
 * Moves particles frame by frame and draws them as one mesh of fans that face the camera. Play
 * starts the flow with a burst; Update ages, moves and drops particles, then emits new ones while
 * the flow lasts; Submit builds the mesh anew. Emit fixes a particle's start, velocity, colour and
 * size factor, while the rest of the style is read as it goes, so changing it also affects
 * particles in flight.
 */
#include "platform/scene3d/particles3d.h"

#include <cmath>

#include "platform/scene3d/render_list.h"

namespace torvane {
namespace {

using Shape = ParticleStyle3D::Shape;

// A fan about a centre: mist fades towards its rim, and a star's rim has every other point drawn in.
void AddFan(Mesh& mesh, Shape shape, Vec3 center, Vec3 across, Vec3 up, Color color) {
    const std::uint32_t points = shape == Shape::Puff ? 12 : 8;
    // All particles share one mesh, so indices count from where this fan begins.
    const auto hub = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({.position = center, .color = shape == Shape::Star ? color.Lighter(0.7f) : color});
    for (std::uint32_t i = 0; i < points; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        const float reach = shape == Shape::Star && i % 2 == 1 ? 0.35f : 1;
        const Vec3 point = center + (across * std::cos(angle) + up * std::sin(angle)) * reach;
        mesh.vertices.push_back({.position = point, .color = shape == Shape::Mist ? color.WithAlpha(0) : color});
        mesh.bounds.Include(point);
        // The remainder closes the fan: with 8 points, the last triangle is hub, hub + 8, hub + 1.
        mesh.parts[0].indices.insert(mesh.parts[0].indices.end(), {hub, hub + 1 + i, hub + 1 + (i + 1) % points});
    }
}

}  // namespace

ParticleStyle3D ParticleStyle3D::Spray() {
    return {.shape = Shape::Mist,
            .perSecond = 70,
            .duration = 1.5f,
            .lifetime = 0.7f,
            .velocity = {0, 0, 4},
            .scatter = 0.6f,
            .drag = 1.2f,
            .startRadius = 0.015f,
            .endRadius = 0.3f};
}

ParticleStyle3D ParticleStyle3D::Poof() {
    // With no duration, the flow ends at the first Update in which time passes; the burst alone
    // makes the cloud, and its puffs shrink as they age.
    return {.shape = Shape::Puff,
            .otherColor = Color::Hex(0xD5DCE8),
            .burst = 26,
            .lifetime = 0.9f,
            .area = {1.2f, 0.5f, 1.2f},
            .velocity = {0, 3.5f, 0},
            .scatter = 6,
            .drag = 3.5f,
            .startRadius = 1.3f,
            .endRadius = 0.4f};
}

ParticleStyle3D ParticleStyle3D::Aura() {
    return {.shape = Shape::Star,
            .color = Color::Hex(0xFFC53D),
            .otherColor = Color::Hex(0xFFF1B8),
            .perSecond = 14,
            .duration = -1,
            .lifetime = 1.4f,
            .area = {1.7f, 0.2f, 2.8f},
            .velocity = {0, 2.4f, 0},
            .scatter = 0.3f,
            .startRadius = 0.6f,
            .endRadius = 0.2f};
}

void Particles3D::Play() {
    emitting = true;
    playedSeconds = 0;
    for (int i = 0; i < style.burst; ++i) Emit();
}

void Particles3D::PlayOnce() {
    destroyWhenDone = true;
    Play();
}

void Particles3D::Update() {
    const float seconds = Time().GameDelta();
    // Exponential, so that the slowing does not depend on the frame rate: a drag of 1.2 leaves 30%
    // of the speed after a second, however many frames it took.
    const float slowing = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds / style.lifetime;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
    }
    // Dropped before drawing, which keeps every age that Submit sees below 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });

    playedSeconds += seconds;
    if (style.duration >= 0 && playedSeconds > style.duration) emitting = false;
    if (emitting) owed += style.perSecond * seconds;
    // The fraction left over carries to the next frame: 70 a second owes 1.17 after a sixtieth, so
    // one is emitted and 0.17 stays.
    for (; owed >= 1; --owed) Emit();
    // Comes last, when old particles are gone and new ones are in, so that it cannot end the
    // emitter while either remain.
    if (destroyWhenDone && !IsPlaying()) Destroy();
}

void Particles3D::Emit() {
    particles.push_back({.position = RandomInCube() * style.area,
                         .velocity = style.velocity + RandomInCube() * style.scatter,
                         .color = Lerp(style.color, style.otherColor, random.Value()),
                         .size = random.Range(0.7f, 1.2f),
                         .age = 0});
}

Vec3 Particles3D::RandomInCube() {
    return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

void Particles3D::Submit(RenderList& list, const Mat4& worldMatrix) const {
    if (particles.empty()) return;
    // Measured along x alone, so particles take their size from that axis if the emitter is scaled
    // unevenly.
    const float worldScale = glm::length(Vec3(worldMatrix[0]));
    // The camera looks along its +z with +y up, which puts the right of the picture at -x.
    const Vec3 across = list.cameraRotation * Vec3(-worldScale, 0, 0);
    const Vec3 up = list.cameraRotation * Vec3(0, worldScale, 0);

    const auto mesh = std::make_shared<Mesh>();
    mesh->parts.push_back({.translucent = true});
    for (const Particle& particle : particles) {
        const float radius = Lerp(style.startRadius, style.endRadius, particle.age) * particle.size;
        // Full until age 0.6, then fading to nothing: at 0.8 it is 0.2 * 2.5 = half.
        const float opacity = particle.color.a * Clamp01((1 - particle.age) * 2.5f);
        AddFan(*mesh, style.shape, worldMatrix * Vec4(particle.position, 1), across * radius, up * radius,
               particle.color.WithAlpha(opacity));
    }
    // The points are already in the world, hence the identity matrix.
    if (list.CanSee(mesh->bounds, Mat4(1))) list.Add(mesh, mesh->parts[0], Mat4(1), {});
}

}  // namespace torvane
