/*
 * Colours the links in a paragraph by whether they are hovered, pressed or used, and opens them
 * when clicked. The pointer handlers and LateUpdate only record the link concerned, then call
 * Recolor, which rebuilds the shown text from the untouched source. Starting from the source each
 * time keeps colour tags from piling up. Used links are remembered even when SetRichText replaces
 * the text.
 */
#include "ui/links/text_hyperlinks.h"

#include <fmt/format.h>

#include "platform/host/desktop.h"
#include "platform/kit/theme.h"
#include "platform/widgets/canvas.h"

namespace torvane {

TextHyperlinks::TextHyperlinks(std::string richText) : Label({}, {.size = 42, .wrap = true}, theme::kInk) {
    OnLink([this](const std::string& link) {
        usedLinks.insert(link);
        Recolor();
        Desktop::Instance().OpenUrl(link);
    });
    SetRichText(std::move(richText));
}

void TextHyperlinks::SetRichText(std::string richText) {
    source = std::move(richText);
    Recolor();
}

void TextHyperlinks::LateUpdate() {
    const std::optional<std::string> link = LinkAt(GetCanvas().GetPointer().position);
    // The text is rebuilt only when the hovered link differs from the last frame's, not on every
    // frame.
    if (std::exchange(hoveredLink, link) != link) Recolor();
}

void TextHyperlinks::OnPointerDown(const Pointer& pointer) {
    pressedLink = hoveredLink = LinkAt(pointer.position);
    Recolor();
}

void TextHyperlinks::OnPointerUp(const Pointer& /*pointer*/) {
    pressedLink.reset();
    Recolor();
}

std::string_view TextHyperlinks::ColorOf(const std::string& link) const {
    const bool isUsed = usedLinks.contains(link);
    // Hover is tested first, so a pressed link loses its pressed colour while the pointer is off
    // it. An empty optional equals no link.
    if (link != hoveredLink) return isUsed ? "#FF00FF" : "#32A8B9";
    if (link == pressedLink) return isUsed ? "#CF00CF" : "#0000B7";
    return isUsed ? "#FD5EFD" : "#0059FF";
}

void TextHyperlinks::Recolor() {
    constexpr std::string_view kOpening = "<link=", kClosing = "</link>";
    std::string colored;
    std::string_view rest = source;
    for (;;) {
        const std::size_t opening = rest.find(kOpening);
        const std::size_t caption = rest.find('>', opening);
        const std::size_t closing = rest.find(kClosing, caption);
        // One test covers all three searches, because a search that starts from npos also yields
        // npos. A link left unclosed ends the loop and is appended as it stands.
        if (closing == rest.npos) break;
        std::string link(rest.substr(opening + kOpening.size(), caption - opening - kOpening.size()));
        // Quotes are dropped before the address is compared with the stored links, so
        // <link="a">b</link> is looked up as a.
        std::erase(link, '"');
        const std::size_t end = closing + kClosing.size();
        colored += fmt::format("{}<color={}>{}</color>", rest.substr(0, opening), ColorOf(link),
                               rest.substr(opening, end - opening));
        rest.remove_prefix(end);
    }
    SetText(colored.append(rest));
}

}  // namespace torvane
