import QtQuick
import Vellmoor

LegalLinksGraphics {
    id: links

    termsButton: termsButton
    privacyButton: privacyButton
    width: parent.width
    height: Theme.touchSize

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        LinkButton { id: termsButton; width: links.width / 2; key: "gdpr_terms_of_service" }
        LinkButton { id: privacyButton; width: links.width / 2; key: "gdpr_privacy_policy" }
    }
}
