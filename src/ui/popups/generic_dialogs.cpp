/*
 * Opens the common message and question popups and carries the player's answer back to the caller.
 * The static Open methods hand over a function that fills in the popup, and the setup methods wire
 * its buttons. Push serves popups that act through callbacks or by themselves, while Ask reads a
 * result out of a member of the popup.
 */
#include "ui/popups/generic_dialogs.h"

#include "content/localization/i_localization.h"
#include "platform/system/application.h"

namespace vellmoor {

Task<> ConfirmationPopupGraphics::Open(QString popupDescription, std::function<void()> onConfirm) {
    // Captured by value, as the popup may be filled in after Open has returned and its parameters
    // are gone.
    const auto arguments = [=](ConfirmationPopupGraphics& popup) {
        popup.descriptionLabel->SetText(popupDescription);
        popup.onPopupConfirm_ = onConfirm;
    };
    return Push<ConfirmationPopupGraphics>(Screens::ConfirmationPopup, arguments, PopupTouch::LeaveDefaultKey);
}

void ConfirmationPopupGraphics::CloseablePopupAfterOpeningSetup() {
    confirmationButton->OnClick.Subscribe(this, [this] {
        // Checked before Close(), so that a second tap while the popup is going does not run the
        // action again.
        if (onPopupConfirm_ && !IsClosing()) onPopupConfirm_();
        Close();
    });
}

Task<> GenericInfoPopupGraphics::Open(QString text, std::function<void()> onClose) {
    // Texts may hold a backslash followed by an n as two characters; these become a real line
    // break.
    text.replace("\\n", "\n");
    return Push<GenericInfoPopupGraphics>(Screens::GenericInfoPopup, [=](auto& popup) {
        popup.infoText->SetText(text);
        popup.onCloseAction_ = onClose;
    });
}

Task<bool> GenericInfoPopupGraphics::OpenUntilGone(QString text) {
    text.replace("\\n", "\n");
    // isRead_ starts out true and is not changed here, so a false answer comes from the fallback
    // passed along.
    return Ask<GenericInfoPopupGraphics>(Screens::GenericInfoPopup, &GenericInfoPopupGraphics::isRead_, false,
                                         [=](auto& popup) { popup.infoText->SetText(text); });
}

Task<> GenericInfoPopupGraphics::OpenUsingLocationKey(const QString& locationKey, std::function<void()> onClose) {
    return Open(Localize(locationKey), std::move(onClose));
}

void GenericInfoPopupGraphics::AfterClosure() {
    // Runs after the popup has closed, not at the tap; without an onClose there is nothing to
    // call.
    if (onCloseAction_) onCloseAction_();
}

Task<bool> GenericYesNoDialogPopupGraphics::Open(QString title, QString description, QString info,
                                                 QString confirmationText, QString denyText) {
    // playerChoice_ starts out false, so closing the popup without either button counts as a no.
    return Ask(Screens::GenericYesNoConfirmationPopup, &GenericYesNoDialogPopupGraphics::playerChoice_, false,
               [=](auto& popup) {
                   popup.titleText->SetKey(title);
                   popup.descriptionText->SetKey(description);
                   popup.infoText->SetKey(info);
                   popup.confirmationButton->SetCaptionKey(confirmationText);
                   popup.denyButton->SetCaptionKey(denyText);
               });
}

void GenericYesNoDialogPopupGraphics::CloseablePopupAfterOpeningSetup() {
    confirmationButton->OnClick.Subscribe(this, [this] { Answer(true); });
    denyButton->OnClick.Subscribe(this, [this] { Answer(false); });
}

void GenericYesNoDialogPopupGraphics::Answer(bool choice) {
    // The first answer stands: a tap on the other button during closing no longer changes it.
    if (!IsClosing()) playerChoice_ = choice;
    Close();
}

Task<> PopupExitGameGraphics::Open() {
    return Push<PopupExitGameGraphics>(Screens::ExitGamePopup, {}, PopupTouch::LeaveDefaultKey);
}

void PopupExitGameGraphics::CloseablePopupAfterOpeningSetup() {
    acceptButton->OnClick.Subscribe(this, [] { Application::Quit(); });
}

REGISTER_QML_TYPES(ConfirmationPopupGraphics, GenericInfoPopupGraphics, GenericYesNoDialogPopupGraphics,
                   PopupExitGameGraphics);

}  // namespace vellmoor
