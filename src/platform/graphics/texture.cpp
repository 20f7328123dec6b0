/*
 * Makes, fills, enlarges and deletes GL textures, and keeps account of when their pixels change.
 * Except in WriteUnused, the registered watchers are called before a change or deletion, so that
 * what they hold back can still be drawn with the old pixels. Versions come from one counter
 * shared by all textures, and a short list of changed areas links the latest of them for
 * ChangedSince to follow.
 */
#include "platform/graphics/texture.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>

namespace torvane {
namespace {

// Textures live on the GL thread only.
std::vector<TextureWatcher*> watchers;
// Counted up before use, so the first version is 1, and 0 is left free to mean none.
std::uint64_t versions = 0;
// Changes further back are taken as changes of the whole texture; a picture is seldom drawn that far behind it.
constexpr std::size_t kChangesKept = 8;

}  // namespace

TextureWatcher::TextureWatcher() {
    // The list is walked while BeforeChange runs, so no watcher may be made or destroyed within
    // that call.
    watchers.push_back(this);
}

TextureWatcher::~TextureWatcher() {
    std::erase(watchers, this);
}

// A side of 64 becomes 65, and 65 stays; 1 becomes 2 and, the second time round, 3; 0 stays 0.
glm::ivec2 StorageSizeFor(glm::ivec2 size) {
    const auto awayFromPowersOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0 ? side + 1 : side; };
    // One and two would both come to a power of two.
    return {awayFromPowersOfTwo(awayFromPowersOfTwo(size.x)), awayFromPowersOfTwo(awayFromPowersOfTwo(size.y))};
}

namespace {

unsigned MakeTexture(int width, int height, const void* pixels) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace

Texture::Texture(int width, int height, const void* pixels)
    : id(MakeTexture(width, height, pixels)), width(width), height(height), version(++versions) {}

void Texture::Changing() const {
    for (TextureWatcher* watcher : watchers) watcher->BeforeChange(*this);
    // After the watchers, which may still record the old version. With the list emptied,
    // ChangedSince finds no way back to earlier versions.
    version = ++versions;
    changes.clear();
}

void Texture::Changing(std::span<const glm::ivec4> areas) const {
    for (TextureWatcher* watcher : watchers) watcher->BeforeChange(*this);
    Changed({areas.begin(), areas.end()});
}

void Texture::Changed(std::vector<glm::ivec4> areas) const {
    if (changes.size() == kChangesKept) changes.erase(changes.begin());
    changes.push_back({.before = version, .areas = std::move(areas)});
    version = ++versions;
}

std::optional<std::vector<glm::ivec4>> Texture::ChangedSince(std::uint64_t before) const {
    std::vector<glm::ivec4> areas;
    if (before == version) return areas;
    // Newest first: with changes from 5 to 6 and from 6 to 9, asking for 5 gathers the areas of
    // both, and asking for 4 finds no link.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        areas.insert(areas.end(), change->areas.begin(), change->areas.end());
        if (change->before == before) return areas;
    }
    return std::nullopt;
}

void Texture::Grow(int newWidth, int newHeight) {
    Changing();
    const unsigned larger = MakeTexture(newWidth, newHeight, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    // Copies into the larger texture, which MakeTexture left bound. The new sides must be no
    // shorter than the old ones, or GL refuses the copy.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &id);
    id = larger;
    width = newWidth;
    height = newHeight;
}

Texture::~Texture() {
    for (TextureWatcher* watcher : watchers) watcher->BeforeChange(*this);
    glDeleteTextures(1, &id);
}

void Texture::Write(int x, int y, int regionWidth, int regionHeight, const void* pixels) const {
    const glm::ivec4 area(x, y, regionWidth, regionHeight);
    Changing(std::span(&area, 1));
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, regionWidth, regionHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// The empty change still gives a new version, but ChangedSince adds no texels for it.
void Texture::WriteUnused(int x, int y, int regionWidth, int regionHeight, const void* pixels) const {
    // Nothing shows those texels yet.
    Changed({});
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, regionWidth, regionHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace torvane
