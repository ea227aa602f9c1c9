#pragma once

#include "packer/support.h"

namespace vellmoor::packer {

// Turns `*.icons.json` files into outlined two-colour pictures. The icon set is fetched when it is first needed.
class Icons {
public:
    Icons(const QString& sourceTree, const QString& cacheFolder);

    const QString& PalettesFile() const { return palettesFile_; }
    Files Draw(const QString& source);

private:
    QJsonObject IconSet();
    void Fetch() const;

    QString palettesFile_;
    QString iconSetFile_;
    QMutex mutex_;
    QJsonObject iconSet_;
    QString fetchFailure_;
};

}  // namespace vellmoor::packer
