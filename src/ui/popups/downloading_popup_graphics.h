#pragma once

#include "ui/kit/bar.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// Keeps the player company while content downloads.
class DownloadingPopupGraphics : public PopupGraphics {
    Q_OBJECT

public:
    // Ends when the popup has gone: done, failed or dismissed. The caller checks what has arrived.
    static Task<> Open(QStringList bundleGroups);
    static Task<> Open(const QString& bundleGroup) { return Open(QStringList{bundleGroup}); }

    VIEW_REF(Label, downloadingText)
    VIEW_REF(Bar, progressBar)
    VIEW_REF(Button, closeButton)

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override;
    void AfterClosure() override;
    Routine DownloadingUpdate();
    void ShowProgress(float fraction);

    QStringList bundleGroups_;
};

}  // namespace vellmoor
