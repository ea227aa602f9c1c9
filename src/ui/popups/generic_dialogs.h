#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// A message with an action that runs if the player confirms.
class ConfirmationPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static Task<> Open(QString popupDescription, std::function<void()> onConfirm);

    VIEW_REF(Button, confirmationButton)
    VIEW_REF(Label, descriptionLabel)

private:
    void CloseablePopupAfterOpeningSetup() override;

    std::function<void()> onPopupConfirm_;
};

// A message. Opening completes when it has been pushed; `onClose` runs when the player has closed it.
class GenericInfoPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static Task<> Open(QString text, std::function<void()> onClose = {});
    static Task<> OpenUsingLocationKey(const QString& locationKey, std::function<void()> onClose = {});
    // Completes when the message has gone: true when the player closed it, false when it was taken away unread (by a
    // change of screen) or another message was open already.
    static Task<bool> OpenUntilGone(QString text);

    VIEW_REF(Label, infoText)

private:
    void AfterClosure() override;

    std::function<void()> onCloseAction_;
    bool isRead_ = true;
};

class GenericYesNoDialogPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // Takes localization keys; `info` may be empty. True only if the player confirmed.
    static Task<bool> Open(QString title, QString description, QString info, QString confirmationText,
                           QString denyText);

    VIEW_REF(Label, titleText)
    VIEW_REF(Label, descriptionText)
    VIEW_REF(Label, infoText)
    VIEW_REF(Button, confirmationButton)
    VIEW_REF(Button, denyButton)

private:
    void CloseablePopupAfterOpeningSetup() override;
    void Answer(bool choice);

    bool playerChoice_ = false;
};

// What the back key asks when nothing else is open.
class PopupExitGameGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static Task<> Open();

    VIEW_REF(Button, acceptButton)

private:
    void CloseablePopupAfterOpeningSetup() override;
};

}  // namespace vellmoor
