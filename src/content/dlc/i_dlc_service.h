#pragma once

#include <QStringList>

#include "core/constants/character.h"
#include "platform/async/task.h"

namespace vellmoor {

// Downloadable content by world and by hero. Groups are named "World1" to "World5" and "Witch".
class IDLCService : public Service {
public:
    // These two top up in the background: the worlds before the furthest reached one, and the current run's world.
    virtual void VerifyIfReachedWorldIsDownloaded() = 0;
    virtual void VerifyIfNextWorldIsDownloaded() = 0;

    // These two download what is missing behind the download popup, or tell the player that there is no connection.
    // Worlds count from 1.
    virtual Task<bool> VerifyIfCanStartWorld(int desiredWorld) = 0;
    virtual Task<bool> IsCharacterContentAvailable(Character character) = 0;

    virtual bool IsBundleDownloaded(const QString& group) = 0;
    virtual bool IsBundleDownloaded(const QStringList& groups) = 0;
    virtual bool IsBundleDownloaded(Character character) = 0;

    // The archive name and the fraction of the oldest fetch that is running or has failed.
    virtual QString GetCurrentDownloadText() = 0;
    virtual float GetCurrentDownloadProgression() = 0;
    virtual bool IsDownloadingSomething() = 0;
    virtual bool HasErrorInAnyBundle() = 0;
    virtual void ClearDownloadingBundles() = 0;

    // Fetches one of the hero's missing archives.
    virtual Task<> RequestCharacterDownloadReceiveTask(Character character) = 0;
    void RequestCharacterDownload(Character character) { RequestCharacterDownloadReceiveTask(character); }

    // Ends once the downloads and their popup have been started.
    virtual Task<> DownloadAllDLCBundles() = 0;
    virtual void DeleteAllDownloadedDLCBundles() = 0;
};

// Deletes the downloads once, when a version of the game can no longer use those of earlier ones.
namespace DlcResetter {

inline constexpr char kVersionKey[] = "CurrentDlcVersion";

void CheckForPendingReset(IDLCService& dlcService);
void ResetDlc(IDLCService& dlcService);

}  // namespace DlcResetter
}  // namespace vellmoor
