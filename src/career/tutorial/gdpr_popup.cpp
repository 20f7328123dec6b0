/*
 * Shows a privacy notice with links to the terms and the policy, and runs the caller's action once
 * the player accepts.
 */
#include "career/tutorial/gdpr_popup.h"

#include "platform/kit/kit.h"
#include "ui/links/text_hyperlinks.h"
#include "ui/links/web_pages.h"

namespace torvane {
namespace {

Button& BuildGdprLayout(Widget& root) {
    const kit::ModalParts modal = kit::Modal(root, "Your privacy");
    // Without the close button, ACCEPT is the only button left in the popup.
    modal.close->SetActive(false);
    kit::Icon(*modal.body, "icons/shield", 220);
    modal.body
        ->Add<TextHyperlinks>(
            fmt::format("To play, please accept our <link={}>Terms of Service</link> and confirm that "
                        "you have read our <link={}>Privacy Policy</link>.",
                        WebPageUrl(kTermsOfServicePage), WebPageUrl(kPrivacyPolicyPage)))
        .Centered();
    return kit::Button(*modal.body, "ACCEPT").Big().Named("gdpr-accept").Width(520);
}

}  // namespace

GDPRPopup::GDPRPopup() {
    BuildGdprLayout(*this).OnClick(*this, [this] {
        // Hidden first, so that the action can open another window without this one in the way.
        Hide();
        accepted();
    });
}

void GDPRPopup::Ask(Action onAccepted) {
    // Stored before showing, so the button has an action from the start. A second call replaces
    // the first one's action.
    accepted = std::move(onAccepted);
    Show();
}

}  // namespace torvane
