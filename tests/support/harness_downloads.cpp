#include <cstdio>

#include "content/dlc/dlc_config.h"
#include "content/dlc/i_dlc_service.h"
#include "core/constants/game_constants.h"
#include "platform/assets/archive_format.h"
#include "platform/records/json.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/harness.h"

namespace vellmoor {

// Writes plainly, since waiting for the disk 128 times would slow every test that asks for this, but renames each file
// into place as the game does, since an archive already read may be mapped.
void Harness::InstallDownloads() {
    const auto config = Archives::Load<DLCConfig>("dlc/config/DLCConfig");
    const QStringList storePath{Application::ShippedFolder(), ArchiveFormat::kStoreFolder,
                                config->dlcInfo.applicationName};
    const QDir folder(Application::DataFolder() + '/' + ArchiveFormat::kFolder);
    folder.mkpath(".");
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path + ".part");
        const bool isWritten = file.open(QIODevice::WriteOnly) && file.write(bytes) >= 0 && file.flush();
        const QByteArray written = QFile::encodeName(file.fileName());
        if (!isWritten || std::rename(written.constData(), QFile::encodeName(path).constData()) != 0) {
            throw Error("Cannot write " + path);
        }
    };
    const DLCVersionDatasheet datasheet = config->CurrentPlatformDatasheet();
    for (const DLCGroupData& group : datasheet.groupDatas) {
        for (const DLCMetadata& metadata : group.remoteBundlesMetada) {
            write(Archives::DownloadPath(metadata.dlcName),
                  ReadWholeFile(storePath.join('/') + '/' + config->dlcInfo.PathOf(metadata)));
            write(folder.filePath(metadata.ProcessedDLCName() + ".json"), JsonText(ToJson(metadata)).toUtf8());
        }
    }
    Preferences::SetInt(DlcResetter::kVersionKey, GameConstants::Persistence::TargetDlcVersion);
}

}  // namespace vellmoor
