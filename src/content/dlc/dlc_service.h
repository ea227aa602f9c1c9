/*
 * Declares the concrete IDLCService. It adds no public members of its own, so callers can work
 * through the interface, whose non-virtual RequestCharacterDownload lands in
 * RequestCharacterDownloadReceiveTask here.
 */
#pragma once

#include "content/dlc/i_dlc_service.h"

namespace vellmoor {

class DLCService : public IDLCService {
public:
    void VerifyIfReachedWorldIsDownloaded() override;
    void VerifyIfNextWorldIsDownloaded() override;
    Task<bool> VerifyIfCanStartWorld(int desiredWorld) override;
    Task<bool> IsCharacterContentAvailable(Character character) override;

    // The three overloads are redeclared together, because declaring only some would hide the
    // others from calls made through DLCService itself.
    bool IsBundleDownloaded(const QString& group) override;
    bool IsBundleDownloaded(const QStringList& groups) override;
    bool IsBundleDownloaded(Character character) override;

    QString GetCurrentDownloadText() override;
    float GetCurrentDownloadProgression() override;
    bool IsDownloadingSomething() override;
    bool HasErrorInAnyBundle() override;
    void ClearDownloadingBundles() override;

    Task<> RequestCharacterDownloadReceiveTask(Character character) override;
    Task<> DownloadAllDLCBundles() override;
    void DeleteAllDownloadedDLCBundles() override;
};

}  // namespace vellmoor
