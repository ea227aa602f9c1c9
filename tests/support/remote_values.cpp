/*
 * Replaces one key in the JSON document of the local service and keeps its other keys.
 */
#include "support/remote_values.h"

#include "platform/services/remote_config_sdk.h"

namespace vellmoor {

void SetRemoteValue(const QString& key, const QString& text) {
    QFile file(RemoteConfigSdk::LocalDocumentPath());
    if (!file.open(QIODevice::ReadWrite)) throw Error(file.fileName() + ": " + file.errorString());
    QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    document[key] = text;
    // Truncating also moves the position back to the start.
    file.resize(0);
    file.write(QJsonDocument(document).toJson());
}

}  // namespace vellmoor
