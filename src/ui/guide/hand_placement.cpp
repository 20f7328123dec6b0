#include "ui/guide/hand_placement.h"

#include <array>
#include <limits>

#include "platform/runtime/clock.h"
#include "platform/widgets/canvas.h"

namespace torvane {
namespace {

// Texts come and go and the hand may be carried along, so it looks again now and then, and whenever it has moved.
constexpr float kLookSeconds = 0.25f;
constexpr float kMoveToLookAgain = 8;

// Where the picture reaches, in units of its size from the fingertip, at any moment of its beckoning and tapping
// (it swells by a third about the fingertip and slides a little to the right): the whole of it, and what of it hides
// a text, which is all but the tip of the finger.
struct Reach {
    float fromX, toX, top, bottom;
};
constexpr Reach kWhole{0, 1.35f, -0.4f, 0.48f};
constexpr Reach kCovering{0.2f, 1.35f, -0.52f, 0.52f};

bool IsIn(const Reach& reach, Vec2 local, float size) {
    return local.x >= reach.fromX * size && local.x <= reach.toX * size && local.y >= reach.top * size &&
           local.y <= reach.bottom * size;
}

// Where a text is looked at, to tell how much of it the hand covers.
constexpr int kColumns = 8, kRows = 4;

// Smaller, where no side of the full-sized hand is clear.
constexpr std::array<float, 3> kSizes{1, 0.8f, 0.65f};

// Spots on a target where a fingertip still plainly points at it, as shares of its size: the middle, then near each
// end and each edge.
constexpr std::array<Vec2, 5> kSpots{{{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}}};

}  // namespace

void HandPlacement::Update(Widget& hand, float pictureSize, const TargetRect& target) {
    // What the owner set since the last frame stands: a new side, or a new place for the fingertip.
    const bool isNewPose = !applied || hand.Rotation() != applied->rotation || hand.Scale() != applied->scale;
    if (isNewPose) given = Pose{hand.Rotation(), hand.Scale()};
    if (!appliedPosition || hand.Position() != *appliedPosition) givenPosition = hand.Position();
    hand.SetPosition(givenPosition);
    const Vec2 tip = hand.CanvasCenter();
    sinceLook += Time().RealDelta();
    if (isNewPose || sinceLook >= kLookSeconds || glm::distance(tip, lastLook) >= kMoveToLookAgain) {
        sinceLook = 0;
        lastLook = tip;
        Choose(hand, pictureSize, tip, target);
    }
    hand.SetCanvasCenter(tip + tipShift);
    appliedPosition = hand.Position();
}

void HandPlacement::Choose(Widget& hand, float pictureSize, Vec2 tip, const TargetRect& targetRect) {
    const std::vector<Rect> texts = GetCanvas().TextBoxesInSight(&hand);
    const Rect screen = Rect::Between({0, 0}, GetCanvas().Size());
    // The fingertip in the hand's own coordinates, which start at its top left.
    const Vec2 fingertip = hand.GetSize() / 2.0f;
    // How much a pose is in the way: how much of the texts it covers, and a whole text's worth twice over for leaving
    // the screen.
    const auto hindrance = [&](Vec2 at, const Pose& pose) {
        hand.SetCanvasCenter(at);
        hand.SetRotation(pose.rotation);
        hand.SetScale(pose.scale);
        const Transform2D toCanvas = hand.LocalToCanvas();
        const std::optional<Transform2D> toLocal = toCanvas.Inverse();
        if (!toLocal) return 0;
        int count = 0;
        for (const Vec2 corner : {Vec2{kWhole.fromX, kWhole.top}, Vec2{kWhole.toX, kWhole.top},
                                  Vec2{kWhole.fromX, kWhole.bottom}, Vec2{kWhole.toX, kWhole.bottom}}) {
            if (!screen.Inset(-1).Contains(toCanvas.Apply(fingertip + corner * pictureSize))) {
                count += 2 * kColumns * kRows;
                break;
            }
        }
        for (const Rect& text : texts) {
            int under = 0;
            for (int column = 0; column < kColumns; ++column) {
                for (int row = 0; row < kRows; ++row) {
                    const Vec2 point =
                        text.Min() + text.Size() * Vec2((column + 0.5f) / kColumns, (row + 0.5f) / kRows);
                    under += IsIn(kCovering, toLocal->Apply(point) - fingertip, pictureSize);
                }
            }
            count += under;
        }
        return count;
    };

    // The given side first, then the one in use, then every way round, upright where it can be; each a little smaller
    // in turn where none is clear.
    const auto side = [](const Pose& pose) {
        const float size = std::abs(pose.scale.y);
        return size > 0 ? Pose{pose.rotation, pose.scale / size} : pose;
    };
    const Vec2 upright{1, 1}, mirrored{-1, 1};
    const std::array<Pose, 10> sides{{side(*given),
                                      side(applied.value_or(*given)),
                                      {0, upright},
                                      {0, mirrored},
                                      {90, upright},
                                      {-90, upright},
                                      {45, upright},
                                      {-45, upright},
                                      {45, mirrored},
                                      {-45, mirrored}}};
    const float givenSize = given->scale.y != 0 ? std::abs(given->scale.y) : 1;
    std::vector<Pose> poses;
    for (const float size : kSizes) {
        for (const Pose& pose : sides) poses.push_back({pose.rotation, pose.scale * size * givenSize});
    }
    // The given spot first, then the one in use, then the spots along the target.
    std::vector<Vec2> tips{tip};
    if (const std::optional<Rect> target = targetRect ? targetRect() : std::nullopt) {
        tips.push_back(tip + tipShift);
        for (const Vec2 spot : kSpots) tips.push_back(target->Min() + target->Size() * spot);
    }
    Pose bestPose = *given;
    Vec2 bestTip = tip;
    int least = std::numeric_limits<int>::max();
    for (std::size_t first = 0; first < poses.size() && least > 0; first += sides.size()) {
        for (const Vec2 at : tips) {
            for (std::size_t index = first; index < first + sides.size() && least > 0; ++index) {
                const int hindering = hindrance(at, poses[index]);
                if (hindering >= least) continue;
                least = hindering;
                bestPose = poses[index];
                bestTip = at;
            }
            if (least == 0) break;
        }
    }
    hand.SetRotation(bestPose.rotation);
    hand.SetScale(bestPose.scale);
    applied = bestPose;
    tipShift = bestTip - tip;
}

}  // namespace torvane
