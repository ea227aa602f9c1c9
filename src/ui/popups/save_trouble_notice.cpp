#include "ui/popups/save_trouble_notice.h"

#include <QFileInfo>

#include "content/localization/i_localization.h"
#include "core/logging/i_logger.h"
#include "platform/async/lifetime.h"
#include "platform/services/sign_in.h"
#include "storage/save_files.h"
#include "ui/popups/generic_dialogs.h"

namespace vellmoor {
namespace {

struct Trouble {
    QString file;
    QString cause;
};

bool areScreensReady = false;
bool isShown = false;
std::optional<Trouble> waiting;
// The sign-in file that could not be read, and the name it is kept as.
std::optional<Trouble> lostSignIn;

void ShowOnce() {
    if (!areScreensReady) return;
    if (lostSignIn) {
        const Trouble lost = *std::exchange(lostSignIn, std::nullopt);
        LogWarning("Telling the player that the sign-in in " + lost.file + " was lost");
        GenericInfoPopupGraphics::Open(
            Localize("signin_lost_notice", lost.file.toHtmlEscaped(), lost.cause.toHtmlEscaped()));
    }
    if (!waiting || std::exchange(isShown, true)) return;
    LogWarning("Telling the player that " + waiting->file + " is not being saved: " + waiting->cause);
    GenericInfoPopupGraphics::Open(
        Localize("save_unsaved_notice", waiting->file.toHtmlEscaped(), waiting->cause.toHtmlEscaped()));
}

}  // namespace

void SaveTroubleNotice::Watch() {
    CloudSignIn::OnKeptSignInLost.Subscribe(Owner::Forever(), [](const QString& file, const QString& keptAs) {
        lostSignIn = Trouble{file, keptAs};
        ShowOnce();
    });
    SaveFiles::OnProgressUnsaved.Subscribe(Owner::Forever(), [](const QString& file, const QString& cause) {
        if (!waiting) waiting = Trouble{QFileInfo(file).fileName(), cause};
        ShowOnce();
    });
}

void SaveTroubleNotice::ScreensAreReady() {
    areScreensReady = true;
    ShowOnce();
}

}  // namespace vellmoor
