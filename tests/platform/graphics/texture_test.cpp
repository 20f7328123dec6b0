/*
 * Notes the version of a fresh texture, makes one kind of change to it and compares what
 * ChangedSince tells with what is expected. An empty list means that nothing seen has changed,
 * while no list at all means that the texture cannot say, so a caller has to take all of it as
 * changed.
 */
#include "platform/graphics/texture.h"

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/display.h"

namespace torvane {
namespace {

// What changed since a version is told only as far back as the changes are kept, and not past a change of all of it.
TEST(TextureTest, TellsWhichTexelsChangedSinceAVersionOfLate) {
    const Display display{Display::Kind::Offscreen, {16, 16}};
    const std::vector<Pixel> pixels(4 * 4, Pixel(255, 0, 0, 255));
    using Areas = std::vector<glm::ivec4>;
    struct Case {
        const char* changes;
        std::function<void(const Texture&)> change;
        std::optional<Areas> told;
        // Writing unused texels also makes a new version, although it tells of no area.
        bool newVersion = true;
    };
    const std::vector<Case> cases{
        {"none", [](const Texture&) {}, Areas{}, false},
        {"some texels written", [&](const Texture& t) { t.Write(2, 3, 4, 4, pixels.data()); }, Areas{{2, 3, 4, 4}}},
        {"two areas drawn into, then texels written",
         [&](const Texture& t) {
             // Several areas can be announced as one change. The later write is told first, ahead
             // of both.
             const Areas drawn{{0, 0, 8, 8}, {8, 8, 2, 2}};
             t.Changing(drawn);
             t.Write(12, 12, 4, 4, pixels.data());
         },
         Areas{{12, 12, 4, 4}, {0, 0, 8, 8}, {8, 8, 2, 2}}},
        {"texels that nothing showed", [&](const Texture& t) { t.WriteUnused(0, 0, 4, 4, pixels.data()); }, Areas{}},
        {"some texels, then all",
         [&](const Texture& t) {
             t.Write(0, 0, 4, 4, pixels.data());
             t.Changing();
         },
         std::nullopt},
        {"more changes than are kept",
         [&](const Texture& t) {
             // The same area written nine times is not merged into one change, so the first of
             // them is no longer known.
             for (int i = 0; i < 9; ++i) t.Write(0, 0, 4, 4, pixels.data());
         },
         std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.changes);
        const Texture texture(16, 16);
        const std::uint64_t before = texture.Version();
        test.change(texture);
        EXPECT_EQ(texture.ChangedSince(before), test.told);
        EXPECT_EQ(texture.Version() != before, test.newVersion);
        // Since the version now, nothing.
        EXPECT_EQ(texture.ChangedSince(texture.Version()), Areas{});
    }
}

}  // namespace
}  // namespace torvane
