#include "platform/assets/archive.h"
#include "platform/assets/archive_format.h"
#include "platform/records/json.h"
#include "platform/system/application.h"
#include "support/harness.h"

namespace vellmoor {

void Harness::InstallDownloads() {
    const QString store = Application::ShippedFolder() + '/' + ArchiveFormat::kStoreFolder;
    const QString folder = Application::DataFolder() + '/' + ArchiveFormat::kFolder;
    QDir().mkpath(folder);
    const QJsonValue datasheet = ParseJson(Archives::Bytes("dlc/config/AndroidDatasheet"), "The datasheet");
    for (const QJsonValue group : datasheet["groupDatas"].toArray()) {
        for (const QJsonValue metadata : group["remoteBundlesMetada"].toArray()) {
            const QString name = ArchiveFormat::FlatName(metadata["dlcName"].toString());
            QFile::copy(
                store + QString("/vellmoor/bundles/Android/%1/%2/%1").arg(name).arg(metadata["version"].toInt()),
                Archives::DownloadPath(name));
            QFile file(folder + '/' + name + ".json");
            if (file.open(QIODevice::WriteOnly)) file.write(JsonText(metadata).toUtf8());
        }
    }
}

}  // namespace vellmoor
