#include "platform/scene3d/scene_renderer.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/graphics/painter.h"
#include "platform/runtime/registry.h"

namespace torvane {
namespace {

// How often the target is fitted to the largest picture of late, in pictures drawn.
constexpr int kRendersBetweenFittings = 240;
constexpr float kLongestPictureSide = 512;
// A mesh that has not been drawn in a live view for this long leaves GL memory. Uploading it again takes well under a
// millisecond.
constexpr std::int64_t kFramesToKeepMeshes = 600;
// One that only prints drew, such as a car that was photographed, goes sooner: long enough for the prints of a list of
// cars, made one a frame, and those of a card as it grows.
constexpr std::int64_t kFramesToKeepPrintedMeshes = 60;

std::int64_t KeptUntil(std::int64_t frame, SceneRenderer::Use use) {
    return frame + (use == SceneRenderer::Use::Live ? kFramesToKeepMeshes : kFramesToKeepPrintedMeshes);
}

// A picture is asked for at about the size that it covers on screen, in steps that a zoom does not churn through.
TextureRegion RealizePicture(Painter& painter, const RenderList& list, const RenderList::Item& item, Vec2 frameSize) {
    Bounds covered;
    for (std::uint32_t index : item.part->indices) {
        const Vec4 clip = list.viewProjection * (item.worldMatrix * Vec4(item.mesh->vertices[index].position, 1));
        covered.Include(Vec3(Vec2(clip) / std::max(clip.w, 0.01f) * frameSize / 2.0f, 0));
    }
    const float side = std::clamp(std::max(covered.Size().x, covered.Size().y), 16.0f, kLongestPictureSide);
    const auto stepped = static_cast<float>(std::bit_ceil(static_cast<unsigned>(side)));
    const Vec2 natural = item.material.picture->Size();
    return item.material.picture->Realize(painter, natural * (stepped / std::max(natural.x, natural.y)));
}

// How many items from `first` on are parts of one mesh in one place that can be drawn in one go: solid, one after
// another in the mesh, each with a slot of its own, and all of them wanted, when only some are.
std::size_t JoinedParts(const std::vector<RenderList::Item>& items, std::size_t first, const GpuMesh& mesh,
                        const std::vector<bool>* wanted) {
    const RenderList::Item& item = items[first];
    if (item.blended || !mesh.PartsCanJoin()) return 1;
    unsigned slotsTaken = 1u << item.part->slot % PackedNormal::kTaggedSlots;
    std::size_t count = 1;
    for (std::size_t next = first + 1; next < items.size(); ++next, ++count) {
        const RenderList::Item& other = items[next];
        const unsigned slot = 1u << other.part->slot % PackedNormal::kTaggedSlots;
        if (other.blended || other.mesh != item.mesh || other.part != item.part + count ||
            other.worldMatrix != item.worldMatrix || (slotsTaken & slot) || (wanted && !(*wanted)[next])) {
            break;
        }
        slotsTaken |= slot;
    }
    return count;
}

}  // namespace

SceneRenderer::Shader::Shader(std::string_view defines)
    : program("scene", defines),
      world(program.Uniform("world")),
      normalMatrix(program.Uniform("normalMatrix")),
      pictureRect(program.Uniform("pictureRect")) {
    for (int slot = 0; slot < kSlots; ++slot) {
        tints[slot] = program.Uniform(fmt::format("tints[{}]", slot).c_str());
        glowsAndGlosses[slot] = program.Uniform(fmt::format("glowsAndGlosses[{}]", slot).c_str());
    }
}

void SceneRenderer::Shader::SetScene(const RenderList& list) {
    set.reset();
    const auto setColor = [&](const char* name, Color c) { glUniform3f(program.Uniform(name), c.r, c.g, c.b); };
    const Lighting& light = list.lighting;
    program.Use();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(list.viewProjection));
    glUniform3fv(program.Uniform("eye"), 1, glm::value_ptr(list.eye));
    glUniform3fv(program.Uniform("towardsSun"), 1, glm::value_ptr(glm::normalize(light.towardsSun)));
    setColor("sun", light.sun);
    setColor("sky", light.sky);
    setColor("ground", light.ground);
    setColor("hazeColor", list.background);
    const float hazeDepth = light.hazeEnd - light.hazeStart;
    glUniform2f(program.Uniform("haze"), light.hazeStart, hazeDepth > 0 ? 1 / hazeDepth : 0);
}

int SceneRenderer::Shader::SetItems(std::span<const RenderList::Item> items, const TextureRegion& picture,
                                    bool slotsKnown) {
    int changes = 0;
    Uniforms wanted = set.value_or(Uniforms{});
    wanted.world = items.front().worldMatrix;
    for (const RenderList::Item& item : items) {
        const Material& material = item.material;
        const Color glow = material.emission;
        const Vec4 tint(material.tint.r, material.tint.g, material.tint.b, material.tint.a);
        const Vec4 glowAndGloss(Clamp01(glow.r), Clamp01(glow.g), Clamp01(glow.b), material.gloss);
        for (int slot = 0; slot < kSlots; ++slot) {
            if (slotsKnown && slot != item.part->slot % kSlots) continue;
            wanted.tints[slot] = tint;
            wanted.glowsAndGlosses[slot] = glowAndGloss;
        }
    }
    if (picture.texture) wanted.pictureRect = Vec4(picture.uv.x, picture.uv.y, picture.uv.w, picture.uv.h);

    if (!set || set->world != wanted.world) {
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(wanted.world)));
        glUniformMatrix4fv(world, 1, GL_FALSE, glm::value_ptr(wanted.world));
        glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
        changes += 2;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!set || set->tints[slot] != wanted.tints[slot]) {
            glUniform4fv(tints[slot], 1, glm::value_ptr(wanted.tints[slot]));
            ++changes;
        }
        if (!set || set->glowsAndGlosses[slot] != wanted.glowsAndGlosses[slot]) {
            glUniform4fv(glowsAndGlosses[slot], 1, glm::value_ptr(wanted.glowsAndGlosses[slot]));
            ++changes;
        }
    }
    if (picture.texture) {
        glBindTexture(GL_TEXTURE_2D, picture.texture->Id());
        ++changes;
        if (!set || set->pictureRect != wanted.pictureRect) {
            glUniform4fv(pictureRect, 1, glm::value_ptr(wanted.pictureRect));
            ++changes;
        }
    }
    set = wanted;
    return changes;
}

TextureRegion SceneRenderer::Render(Painter& painter, const RenderList& list, const Texture& texture, const Rect& frame,
                                    Use use, StillLayer* layer) {
    std::vector<TextureRegion> pictures;
    pictures.reserve(list.items.size());
    for (const RenderList::Item& item : list.items) {
        pictures.push_back(item.material.picture ? RealizePicture(painter, list, item, frame.Size()) : TextureRegion{});
    }

    painter.WithRawGl([&] {
        SceneRenderer& renderer = PerGame<SceneRenderer>();
        renderer.Forget(painter.Frame());
        const glm::ivec2 size(texture.Width(), texture.Height());
        SceneTarget& target = renderer.TargetFor(size);
        const glm::ivec4 viewport(frame.x, static_cast<float>(texture.Height()) - frame.Max().y, frame.w, frame.h);
        const glm::ivec2 used = glm::min(size, target.Size());
        const std::optional<StillLayer::Plan> plan =
            layer ? layer->PlanFor(list, viewport, used, texture, pictures, target.LastUse()) : std::nullopt;
        if (!plan) {
            target.Begin(texture, list.background);
            glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
            renderer.Draw(list, pictures, painter.Frame(), use);
            target.End();
            return;
        }
        for (std::size_t i = 0; i < plan->redrawn.size(); ++i) {
            layer->Begin(plan->redrawn[i], list.background);
            glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
            renderer.Draw(list, pictures, painter.Frame(), use, &plan->redrawnItems[i]);
            layer->End();
        }
        if (plan->recomposed.empty()) return renderer.KeepMeshes(list, painter.Frame(), use);
        // Drawing everything at once gives the same picture as copying the whole layer and drawing the rest on top,
        // at the cost of one pass over the pixels where the copy takes two.
        if (plan->recomposed.size() == 1 && plan->recomposed.front() == glm::ivec4(0, 0, used)) {
            target.Begin(texture, list.background);
            glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
            renderer.Draw(list, pictures, painter.Frame(), use);
            target.End();
            return;
        }
        // Nothing on top is drawn outside the areas that are copied: the depth is nearest there, and the rectangle
        // around them cuts the rest. The copies come first, before anything else is asked of the target.
        target.Attach(texture, plan->recomposed);
        // Solid things write their depth over what is copied; what was last drawn may have left that off.
        glDepthMask(GL_TRUE);
        layer->CopyInto(plan->recomposed);
        if (!renderer.nearestDepth) renderer.nearestDepth = std::make_unique<NearestDepth>();
        renderer.nearestDepth->Draw(plan->guarded, target.Size());
        glm::ivec2 low(used), high(0);
        for (const StillLayer::Area& area : plan->recomposed) {
            low = glm::min(low, glm::ivec2(area));
            high = glm::max(high, glm::ivec2(area) + glm::ivec2(area.z, area.w));
        }
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        renderer.Draw(list, pictures, painter.Frame(), use, &plan->recomposedItems);
        target.End();
        layer->Recomposed(target.LastUse());
        renderer.KeepMeshes(list, painter.Frame(), use);
    });
    return {.texture = &texture, .uv = {0, 1, 1, -1}, .rough = true};
}

SceneRenderer::NearestDepth::NearestDepth() : targetSize(program.Uniform("targetSize")) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    glBindVertexArray(0);
}

SceneRenderer::NearestDepth::~NearestDepth() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void SceneRenderer::NearestDepth::Draw(std::span<const StillLayer::Area> areas, glm::ivec2 size) {
    if (areas.empty()) return;
    corners.clear();
    for (const StillLayer::Area& area : areas) {
        const Vec2 low(area.x, area.y), high(area.x + area.z, area.y + area.w);
        corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    }
    program.Use();
    glUniform2f(targetSize, static_cast<float>(size.x), static_cast<float>(size.y));
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)), corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glBindVertexArray(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

std::size_t SceneRenderer::MeshesInGlMemory() {
    return PerGame<SceneRenderer>().meshes.size();
}

SceneRenderer::Work SceneRenderer::WorkDone() {
    return PerGame<SceneRenderer>().work;
}

void SceneRenderer::Draw(const RenderList& list, const std::vector<TextureRegion>& pictures, std::int64_t frame,
                         Use use, const std::vector<bool>* wanted) {
    const std::int64_t keptUntil = KeptUntil(frame, use);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Shader* current = nullptr;
    bool blending = false;
    for (std::size_t i = 0; i < list.items.size();) {
        const RenderList::Item& item = list.items[i];
        // The parts of a mesh that are drawn in one go lie in the same area.
        if ((item.material.picture && !pictures[i].texture) || (wanted && !(*wanted)[i])) {
            ++i;
            continue;
        }
        if (item.blended && !std::exchange(blending, true)) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            // Shadows and signs lie close on what they cover, and must win against it at any distance.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(0, -4);
        }
        Upload& upload = meshes.try_emplace(item.mesh, *item.mesh).first->second;
        upload.keptUntil = std::max(upload.keptUntil, keptUntil);
        const std::size_t joined = JoinedParts(list.items, i, upload.mesh, wanted);

        Shader* shader = item.material.picture ? &pictureShader : &plainShader;
        // A program and its scene's uniforms count as one change.
        if (std::exchange(current, shader) != shader) {
            shader->SetScene(list);
            ++work.stateChanges;
        }
        work.stateChanges +=
            shader->SetItems(std::span(list.items).subspan(i, joined), pictures[i], upload.mesh.PartsCanJoin());
        glFrontFace(glm::determinant(glm::mat3(item.worldMatrix)) < 0 ? GL_CW : GL_CCW);
        const std::size_t firstPart = item.part - item.mesh->parts.data();
        upload.mesh.Draw(firstPart, firstPart + joined - 1);
        ++work.draws;
        for (std::size_t part = 0; part < joined; ++part) {
            work.triangles += static_cast<std::int64_t>(list.items[i + part].part->indices.size() / 3);
        }
        i += joined;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::Forget(std::int64_t frame) {
    std::erase_if(meshes,
                  [frame](const auto& entry) { return entry.first.expired() || entry.second.keptUntil < frame; });
}

void SceneRenderer::KeepMeshes(const RenderList& list, std::int64_t frame, Use use) {
    const std::int64_t keptUntil = KeptUntil(frame, use);
    for (const RenderList::Item& item : list.items) {
        const auto upload = meshes.find(item.mesh);
        if (upload != meshes.end()) upload->second.keptUntil = std::max(upload->second.keptUntil, keptUntil);
    }
}

// There is one target, which grows at once and shrinks when a window has become smaller.
SceneTarget& SceneRenderer::TargetFor(glm::ivec2 size) {
    largestOfLate = glm::max(largestOfLate, size);
    glm::ivec2 wanted = target ? glm::max(target->Size(), size) : size;
    if (++rendersOfLate == kRendersBetweenFittings) {
        wanted = std::exchange(largestOfLate, glm::ivec2(0));
        rendersOfLate = 0;
    }
    if (!target || target->Size() != wanted) {
        target.reset();
        target = std::make_unique<SceneTarget>(wanted);
    }
    return *target;
}

}  // namespace torvane
