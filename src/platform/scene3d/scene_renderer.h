// Draws render lists into textures, and keeps their meshes in GL memory for as long as they live and are drawn now and
// then. Each game has one, made when something 3D is first really drawn.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "platform/graphics/gl_program.h"
#include "platform/scene3d/gpu_mesh.h"
#include "platform/scene3d/render_list.h"
#include "platform/scene3d/scene_target.h"
#include "platform/scene3d/still_layer.h"

namespace torvane {

class Painter;

class SceneRenderer {
public:
    // A live view is drawn again in the next frame; a print is made once and kept, so its meshes need not stay in GL
    // memory for long.
    enum class Use { Live, Print };

    // `frame` is where the camera's whole picture lies in the texture, in pixels from its top left; it may overhang.
    // With a `layer`, what stands still is kept drawn there between frames of a live view, and only what changed is
    // drawn again into the texture, which tells where that was (Texture::ChangedSince).
    static TextureRegion Render(Painter& painter, const RenderList& list, const Texture& texture, const Rect& frame,
                                Use use = Use::Live, StillLayer* layer = nullptr);
    // How many meshes the game's renderer holds in GL memory.
    static std::size_t MeshesInGlMemory();
    // What it has drawn so far: a count of the work that does not depend on the machine's load.
    struct Work {
        std::int64_t draws = 0, triangles = 0;
        // Programs, uniforms and textures set between draws.
        std::int64_t stateChanges = 0;
    };
    static Work WorkDone();

private:
    class Shader {
    public:
        explicit Shader(std::string_view defines);
        void SetScene(const RenderList& list);
        // For parts of one mesh in one place, each with a slot of its own modulo four, or for one item whose mesh's
        // vertices do not tell their slots apart (`slotsKnown` false).
        // Returns how many uniforms and textures it changed.
        int SetItems(std::span<const RenderList::Item> items, const TextureRegion& picture, bool slotsKnown);

    private:
        static constexpr int kSlots = PackedNormal::kTaggedSlots;
        // GL takes every change of a uniform slowly, so a value that is already set is not set again.
        struct Uniforms {
            Mat4 world;
            std::array<Vec4, kSlots> tints, glowsAndGlosses;
            Vec4 pictureRect;
        };

        GlProgram program;
        int world, normalMatrix, pictureRect;
        std::array<int, kSlots> tints, glowsAndGlosses;
        std::optional<Uniforms> set;
    };

    // Makes the bound target's depth nearest in areas, all in one draw, so that nothing is drawn there after.
    class NearestDepth {
    public:
        NearestDepth();
        NearestDepth(const NearestDepth&) = delete;
        NearestDepth& operator=(const NearestDepth&) = delete;
        ~NearestDepth();
        void Draw(std::span<const StillLayer::Area> areas, glm::ivec2 targetSize);

    private:
        GlProgram program{"nearest_depth"};
        int targetSize;
        unsigned vertexArray = 0, vertexBuffer = 0;
        std::vector<Vec2> corners;
    };

    struct Upload {
        explicit Upload(const Mesh& mesh) : mesh(mesh) {}

        GpuMesh mesh;
        // The last frame for which it is kept, unless drawn again.
        std::int64_t keptUntil = 0;
    };

    // Only the items that are `wanted`, when that is given.
    void Draw(const RenderList& list, const std::vector<TextureRegion>& pictures, std::int64_t frame, Use use,
              const std::vector<bool>* wanted = nullptr);
    // Lets go of the meshes that are gone or have not been drawn for long.
    void Forget(std::int64_t frame);
    // For meshes that are in sight but were not drawn, since their pixels had not changed.
    void KeepMeshes(const RenderList& list, std::int64_t frame, Use use);
    SceneTarget& TargetFor(glm::ivec2 size);

    Shader plainShader{""};
    Shader pictureShader{"#define PICTURE"};
    std::unique_ptr<NearestDepth> nearestDepth;
    std::map<std::weak_ptr<const Mesh>, Upload, std::owner_less<>> meshes;
    std::unique_ptr<SceneTarget> target;
    Work work;
    glm::ivec2 largestOfLate{0};
    int rendersOfLate = 0;
};

}  // namespace torvane
