#include "ui/popups/save_trouble_notice.h"

#include <QFileInfo>

#include "content/localization/i_localization.h"
#include "platform/async/lifetime.h"
#include "platform/system/log.h"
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

void ShowOnce() {
    if (!areScreensReady || !waiting || std::exchange(isShown, true)) return;
    Log::Warning("Telling the player that " + waiting->file + " is not being saved: " + waiting->cause);
    GenericInfoPopupGraphics::Open(
        Localize("save_unsaved_notice", waiting->file.toHtmlEscaped(), waiting->cause.toHtmlEscaped()));
}

}  // namespace

void SaveTroubleNotice::Watch() {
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
