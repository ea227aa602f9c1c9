#include "ui/popups/save_trouble_notice.h"

#include <QFileInfo>

#include "content/localization/i_localization.h"
#include "core/logging/i_logger.h"
#include "platform/async/lifetime.h"
#include "platform/services/sign_in.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "storage/save_files.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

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
// The version of the game that wrote a copy that was refused, once told or to be told.
std::optional<QString> newerCopy;
bool isNewerCopyToTell = false;

// The loading screen goes as loading ends, and a new screen takes the popups away: a notice stands on a screen, and
// one at a time.
bool CanShowNotice() {
    const auto flow = GameServices::GetService<IScreenFlowController>();
    return flow && !flow->IsInTransition() && !flow->GetCurrentScreenName().isEmpty() &&
           !flow->IsPopupOpen(Screens::GenericInfoPopup);
}

// A notice that the player must read stays until they close it: one that a change of screen takes away comes back.
Task<> ShowUntilRead(QString text) {
    do {
        co_await Until(CanShowNotice);
    } while (!co_await GenericInfoPopupGraphics::OpenUntilGone(text));
}

void ShowOnce() {
    if (!areScreensReady) return;
    if (lostSignIn) {
        const Trouble lost = *std::exchange(lostSignIn, std::nullopt);
        LogWarning("Telling the player that the sign-in in " + lost.file + " was lost");
        ShowUntilRead(Localize("signin_lost_notice", lost.file.toHtmlEscaped(), lost.cause.toHtmlEscaped()));
    }
    if (std::exchange(isNewerCopyToTell, false)) {
        LogWarning("Telling the player to update the game for the cloud save of version " + *newerCopy);
        ShowUntilRead(Localize("cloud_save_newer_notice", newerCopy->toHtmlEscaped(), Application::Version()));
    }
    if (!waiting || std::exchange(isShown, true)) return;
    LogWarning("Telling the player that " + waiting->file + " is not being saved: " + waiting->cause);
    ShowUntilRead(Localize("save_unsaved_notice", waiting->file.toHtmlEscaped(), waiting->cause.toHtmlEscaped()));
}

void NotSaved(const QString& file, const QString& cause) {
    if (!waiting) waiting = Trouble{QFileInfo(file).fileName(), cause};
    ShowOnce();
}

}  // namespace

void SaveTroubleNotice::Watch() {
    CloudSignIn::OnKeptSignInLost.Subscribe(Owner::Forever(), [](const QString& file, const QString& keptAs) {
        lostSignIn = Trouble{file, keptAs};
        ShowOnce();
    });
    SaveFiles::OnProgressUnsaved.Subscribe(Owner::Forever(), NotSaved);
    OnKeptFileUnwritten.Subscribe(Owner::Forever(), NotSaved);
    // Every check downloads the same copy again: the player is told once.
    SaveFiles::OnNewerCopyRefused.Subscribe(Owner::Forever(), [](const QString&, const QString& version) {
        if (newerCopy) return;
        newerCopy = version;
        isNewerCopyToTell = true;
        ShowOnce();
    });
}

void SaveTroubleNotice::ScreensAreReady() {
    areScreensReady = true;
    ShowOnce();
}

}  // namespace vellmoor
