/*
 * Shows a button for each legal link that is not empty, and hides the whole view when both are.
 */
#include "ui/settings/legal_links_graphics.h"

#include "core/game_services.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "platform/services/device.h"

namespace vellmoor {

void LegalLinksGraphics::OnCreate() {
    const QString terms = Get<IPrivacyPolicyGDPR>()->TermsOfServiceLink();
    const QString privacy = Get<IPrivacyPolicyGDPR>()->PrivacyPolicyLink();
    for (const auto& [button, link] : {std::pair(termsButton, terms), std::pair(privacyButton, privacy)}) {
        button->setVisible(!link.isEmpty());
        // The handler keeps its own copy of the link, as the pairs are gone after the loop.
        button->OnClick.Subscribe(this, [link] { Device::OpenUrl(QUrl(link)); });
    }
    setVisible(!terms.isEmpty() || !privacy.isEmpty());
}

REGISTER_QML_TYPES(LegalLinksGraphics);

}  // namespace vellmoor
