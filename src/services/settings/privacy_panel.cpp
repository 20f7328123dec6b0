/*
 * The rows are built once in the constructor, and each opening decides anew whether the consent
 * row is visible.
 */
#include "services/settings/privacy_panel.h"

#include "platform/host/desktop.h"
#include "services/settings/settings_layout.h"
#include "ui/consent/google_ump.h"
#include "ui/links/web_pages.h"

namespace torvane {

PrivacyPanel::PrivacyPanel() {
    const kit::ModalParts modal = kit::Modal(*this, "Privacy", theme::kGo, 880);
    const auto addPage = [&](const char* title, const char* page) {
        // page is captured by value because addPage has long returned when the row is clicked.
        // Only the pointer is copied, so the text it points to must outlive the panel.
        BuildMenuRow(*modal.body, "document", title, theme::kGo).Named(title).OnClick(*this, [page] {
            Desktop::Instance().OpenUrl(WebPageUrl(page));
        });
    };
    addPage("Privacy Policy", kPrivacyPolicyPage);
    addPage("Terms of Service", kTermsOfServicePage);
    consentMenuButton = &BuildMenuRow(*modal.body, "shield", "Consent choices", theme::kGo).Named("privacy-consent");
    consentMenuButton->OnClick(*this, [] { GoogleUMP::ShowConsentMenu({}); });
    modal.close->OnClick(*this, [this] { Hide(); });
    modal.dimmer->tapped.Subscribe(*this, [this] { Hide(); });
}

void PrivacyPanel::Show() {
    Window::Show();
    // Checked on each opening rather than at construction, so a changed answer takes effect the
    // next time the panel is shown.
    consentMenuButton->SetActive(GoogleUMP::IsGDPRRequred());
}

}  // namespace torvane
