// What stands still in a live view, kept drawn from one frame to the next: a renderer without a GPU pays for every
// triangle and pixel, and most of a town does not move. Each frame then starts from a copy of it, and only what moves,
// changes or is see-through is drawn on top.
//
// That gives the picture of drawing everything: solid things hide one another by depth alone, whatever their order,
// and everything see-through is drawn after all that is solid in either case, in the same order. Only two solids at
// exactly the same depth could show the other one of them.
//
// An item joins the layer once it has not changed for a while, and the layer is drawn again where one of its items
// went or came. While the camera moves, nothing stands still, and everything is drawn as it is.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/scene3d/render_list.h"
#include "platform/scene3d/scene_target.h"

namespace torvane {

class StillLayer {
public:
    // An area of a picture, in GL pixels from its bottom left: x, y, width, height.
    using Area = glm::ivec4;

    struct Plan {
        // Which items are in the layer; the others are drawn on top of it.
        std::vector<bool> inLayer;
        // Where the layer must be drawn again before it is used, with only the items in it that may cover each area.
        std::vector<Area> redrawn;
        std::vector<std::vector<bool>> redrawnItems;
        // Where the picture differs from the one that the layer last gave, to be copied from the layer and drawn on
        // anew, with the items on top that may cover those areas. Elsewhere it is as it was.
        std::vector<Area> recomposed;
        std::vector<bool> recomposedItems;
        // Where the depth of the target that it is recomposed with is to be made nearest before anything is drawn on
        // top, so that nothing is drawn outside `recomposed`: what the last plan recomposed there, when the target's
        // depth is as that left it, or else all of the picture but `recomposed`.
        std::vector<Area> guarded;
    };

    StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;
    ~StillLayer();

    // For `list`, to be drawn with that viewport into `picture`, of which the `used` part at the bottom left is shown.
    // `pictures` are those that its items show, where they show one, as they will be drawn: an item whose picture's
    // texels are the same as in the last frame has not changed. Nothing when the layer cannot help, as when the camera
    // moved, and everything is to be drawn at once.
    // `targetUse` is the last use of the target that the picture is to be recomposed with (SceneTarget::LastUse).
    std::optional<Plan> PlanFor(const RenderList& list, Area viewport, glm::ivec2 used, const Texture& picture,
                                std::span<const TextureRegion> pictures = {}, std::uint64_t targetUse = 0);
    // After a plan was recomposed, with its target's last use: nearest everywhere but where it recomposed.
    void Recomposed(std::uint64_t targetUse) { guardedUse = targetUse; }
    // Draws into the layer from here on, in one area of it, which it clears.
    void Begin(Area area, Color background);
    void End();
    // Copies what it holds in `areas`, with the depth that it was drawn with, into the framebuffer bound for drawing
    // (SceneTarget::CopyInto).
    void CopyInto(std::span<const Area> areas) const { target->CopyInto(*texture, areas); }
    // Its memory, for a view that is no longer shown.
    void Release();

private:
    struct View {
        glm::ivec2 used;
        Area viewport;
        Mat4 viewProjection;
        Vec3 eye;
        Lighting lighting;
        Color background;
        bool operator==(const View&) const = default;
    };
    struct Seen {
        std::size_t hash;
        // Held weakly, so that a mesh that is gone cannot be mistaken for a new one made at its address.
        std::weak_ptr<const Mesh> mesh;
        const MeshPart* part;
        Mat4 worldMatrix;
        Material material;
        // The texels of its picture, if it shows one.
        const Texture* pictureTexture;
        std::uint64_t pictureVersion;
        Rect pictureUv;
        Area area;
        // The tiles of the picture under its triangles, when it was large and changed.
        std::shared_ptr<const std::vector<int>> pictureTiles;
        // Frames for which it has been the same.
        int age;
        bool inLayer;
    };

    std::optional<View> view;
    // Frames for which the view has stayed the same.
    int stillViewFrames = 0;
    bool drawn = false;
    // The picture that the last frame's plan was carried out in, which holds what it gave.
    unsigned composedInto = 0;
    // Where the last plan recomposed the picture, and the use of its target that left the depth nearest elsewhere; 0
    // when none did.
    std::vector<Area> lastRecomposed;
    std::uint64_t guardedUse = 0;
    // Items of the last frame, by hash.
    std::vector<Seen> seen;
    std::unique_ptr<Texture> texture;
    std::unique_ptr<SceneTarget> target;
};

}  // namespace torvane
