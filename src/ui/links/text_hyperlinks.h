// A paragraph whose <link=address> tags open in the browser, and change colour as a web page's links do. Owned by its
// parent.
#pragma once

#include <set>

#include "platform/widgets/label.h"

namespace torvane {

class TextHyperlinks : public Label {
public:
    explicit TextHyperlinks(std::string richText);

    void SetRichText(std::string richText);

private:
    void LateUpdate() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& /*pointer*/) override;

    void Recolor();
    std::string_view ColorOf(const std::string& link) const;

    std::string source;
    std::set<std::string> usedLinks;
    std::optional<std::string> hoveredLink, pressedLink;
};

}  // namespace torvane
