import QtQuick
import Vellmoor

ConfirmationPopupGraphics {
    frame: frame
    descriptionLabel: description
    confirmationButton: choice.confirm
    extraCloseButtons: [choice.deny]

    DialogFrame {
        id: frame
        titleKey: "popup_confirmation_title"

        Body { id: description; width: parent.width; size: 22 }
        ChoiceButtons { id: choice }
    }
}
