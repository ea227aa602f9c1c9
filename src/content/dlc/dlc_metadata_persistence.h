#pragma once

#include <QHash>

#include "content/dlc/dlc_config.h"

namespace vellmoor {

// What the device keeps beside the downloaded archives: the metadata of each, and the last downloaded datasheet.
class DLCMetadataPersistence : public Shared {
public:
    explicit DLCMetadataPersistence(QString metadataExtension) : metadataExtension_(std::move(metadataExtension)) {}

    // None when there is no file or an invalid one. Either answer is remembered.
    std::optional<DLCMetadata> GetMetadata(const QString& archive);
    // Throws when the file cannot be written.
    void SaveMetadata(const DLCMetadata& metadata);
    void DeleteMetadata(const QString& archive);

    static QString DatasheetPath();
    // None when there is none, or it is invalid or of another release.
    static std::optional<DLCVersionDatasheet> LoadDatasheet(const QString& release);
    static void SaveDatasheet(const DLCVersionDatasheet& datasheet);

private:
    QString PathOf(const QString& archive) const;

    QString metadataExtension_;
    QHash<QString, std::optional<DLCMetadata>> persistedMetadataCache_;
};

}  // namespace vellmoor
