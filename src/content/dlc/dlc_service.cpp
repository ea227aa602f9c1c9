/*
 * Answers whether a world or hero can be played and starts the downloads that are missing. Worlds
 * and heroes are mapped to bundle groups, and a group's archives are passed one by one to the
 * fetcher, which also holds the list of running and failed downloads. Because a failed entry
 * blocks new starts in IsStartable, the paths that the player triggers for one world or hero clear
 * that list first. Top-ups run without a popup; the other downloads mostly report through the
 * downloading popup.
 */
#include "content/dlc/dlc_service.h"

#include "content/dlc/i_dlc_fetcher.h"
#include "content/localization/i_localization.h"
#include "core/async/task_tools.h"
#include "core/constants/game_constants.h"
#include "core/constants/remote_bundles.h"
#include "core/logging/i_logger.h"
#include "platform/services/preferences.h"
#include "run/i_progression_manager.h"
#include "ui/popups/downloading_popup_graphics.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

Ref<IDLCFetcher> Fetcher() {
    return Get<IDLCFetcher>();
}

// Worlds count from 1 and the list from 0: with three groups, world 3 is index 2, while worlds 0
// and 4 give null.
const BundleInfo* WorldGroup(int world) {
    return world >= 1 && world <= std::ssize(RemoteWorldBundles()) ? &RemoteWorldBundles()[world - 1] : nullptr;
}

// Null means that the hero has nothing to download, which the callers treat as available.
const BundleInfo* HeroGroup(Character character) {
    const auto found = std::ranges::find(RemoteCharacters(), character, &CharacterBundleInfo::Character);
    return found == RemoteCharacters().end() ? nullptr : &*found;
}

bool IsDownloaded(const BundleInfo& group) {
    return Fetcher()->IsBundleGroupDownloaded(group.BundleGroupName);
}

// One failed entry makes this false for every archive, until the entries are cleared or the failed
// archive is fetched again.
bool IsStartable(const QString& archive) {
    const auto isItsEntry = [&](const Ref<DownloadInfo>& info) { return info->BundleName == archive; };
    return !Fetcher()->IsBundleDownloaded(archive) && !Fetcher()->HasAnyErrors() &&
           std::ranges::none_of(Fetcher()->CurrentDownloadInfos(), isItsEntry);
}

// The player may have chosen another screen while the connection was being checked, and no popup can be pushed while
// the screens change.
Task<> UntilTheScreensAreStill() {
    co_await UntilStill();
}

// Tells the player when there is none.
Task<bool> VerifyInternetConnection() {
    const bool hasConnection = co_await TaskTools::CheckInternetConnection();
    // Waits with a connection as well, because the caller may open the downloading popup right
    // afterwards.
    co_await UntilTheScreensAreStill();
    if (!hasConnection) co_await GenericInfoPopupGraphics::Open(Localize("download_no_connection_popup"));
    co_return hasConnection;
}

// A download that nobody waits for: the downloading popup shows the player its failure, so the log only keeps it.
Task<> InBackground(Task<Ref<IBundleDownloadRequest>> fetch) {
    try {
        co_await fetch;
    } catch (const Error& error) {
        LogError(LoggerTags::DLC, error.what());
    }
}

// Takes the group by value, since the coroutine outlives the call that started it. Content already
// on the device needs no connection.
Task<bool> VerifyAndDownload(BundleInfo group) {
    if (IsDownloaded(group)) co_return true;
    if (!co_await VerifyInternetConnection()) co_return false;

    // Must precede the loop: an entry left by an earlier failure would make IsStartable refuse all
    // the archives.
    Fetcher()->ClearDownloadingContent();
    for (const QString& archive : group.BundleNames) {
        // The fetch is not awaited, so the archives download side by side while the popup is open.
        if (IsStartable(archive)) InBackground(Fetcher()->FetchDLC(archive));
    }
    co_await DownloadingPopupGraphics::Open(QStringList{group.BundleGroupName});
    // The files decide, not the way in which the popup was closed.
    co_return IsDownloaded(group);
}

// Does not ask IsStartable: for an archive that is up to date, FetchDLC skips the download and
// just hands it out.
void RequestBundleGroupDownload(const BundleInfo& group) {
    for (const QString& archive : group.BundleNames) InBackground(Fetcher()->FetchDLC(archive));
}

Task<> TopUpReachedWorlds() {
    const RunHighscore highscore = co_await Get<IProgressionManager>()->GetGlobalRunHighscore();
    // Covers the worlds before the highest one reached: with ReachedWorld 4 these are 1, 2 and 3.
    // Archives come one at a time, and the first failure ends the whole top-up.
    for (int world = 1; world < highscore.ReachedWorld; ++world) {
        const BundleInfo* group = WorldGroup(world);
        if (!group) {
            co_return LogInfo(
                LoggerTags::DLC,
                "Something went horribly wrong: see if the bundles on game constants are correctly configured");
        }
        for (const QString& archive : group->BundleNames) {
            if (!Fetcher()->IsBundleDownloaded(archive)) co_await Fetcher()->FetchDLC(archive);
        }
    }
}

Task<> TopUp(BundleInfo group) {
    for (const QString& archive : group.BundleNames) {
        // Asked anew before each archive, because the entries can change while the previous one
        // downloads.
        if (IsStartable(archive)) co_await Fetcher()->FetchDLC(archive);
    }
}

}  // namespace

void DLCService::VerifyIfReachedWorldIsDownloaded() {
    TopUpReachedWorlds();
}

void DLCService::VerifyIfNextWorldIsDownloaded() {
    const int world = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).CurrentRunWorld;
    if (const BundleInfo* group = WorldGroup(world)) TopUp(*group);
}

Task<bool> DLCService::VerifyIfCanStartWorld(int desiredWorld) {
    if (desiredWorld < 2) {
        // It is built in, so a download that failed earlier is no reason to refuse it.
        ClearDownloadingBundles();
        co_return true;
    }
    const BundleInfo* group = WorldGroup(desiredWorld);
    // Only worlds from 2 up get here, so null means a number beyond the configured list.
    if (!group) throw Error(QString("There is no world %1").arg(desiredWorld));
    co_return co_await VerifyAndDownload(*group);
}

Task<bool> DLCService::IsCharacterContentAvailable(Character character) {
    // Done even for a hero without a group, so that no old failure stays listed.
    ClearDownloadingBundles();
    const BundleInfo* group = HeroGroup(character);
    co_return !group || co_await VerifyAndDownload(*group);
}

bool DLCService::IsBundleDownloaded(const QString& group) {
    return Fetcher()->IsBundleGroupDownloaded(group);
}

// An empty list counts as downloaded.
bool DLCService::IsBundleDownloaded(const QStringList& groups) {
    return std::ranges::all_of(groups, [this](const QString& group) { return IsBundleDownloaded(group); });
}

bool DLCService::IsBundleDownloaded(Character character) {
    const BundleInfo* group = HeroGroup(character);
    return !group || IsDownloaded(*group);
}

// With several downloads listed, the first entry speaks for all of them, here and in the
// progression. The check comes first because front() needs a list that is not empty.
QString DLCService::GetCurrentDownloadText() {
    return IsDownloadingSomething() ? Fetcher()->CurrentDownloadInfos().front()->BundleName : "";
}

float DLCService::GetCurrentDownloadProgression() {
    return IsDownloadingSomething() ? Fetcher()->CurrentDownloadInfos().front()->DownloadProgress : 0;
}

// Failed downloads count too, since their entries stay listed.
bool DLCService::IsDownloadingSomething() {
    return !Fetcher()->CurrentDownloadInfos().empty();
}

bool DLCService::HasErrorInAnyBundle() {
    return Fetcher()->HasAnyErrors();
}

void DLCService::ClearDownloadingBundles() {
    Fetcher()->ClearDownloadingContent();
}

Task<> DLCService::RequestCharacterDownloadReceiveTask(Character character) {
    ClearDownloadingBundles();
    const BundleInfo* group = HeroGroup(character);
    if (!group) co_return;
    // Fetches just the first archive of the group that can be started. The fetch is awaited, so
    // its exception reaches whoever awaits this task.
    const auto archive = std::ranges::find_if(group->BundleNames, IsStartable);
    if (archive != group->BundleNames.end()) co_await Fetcher()->FetchDLC(*archive);
}

Task<> DLCService::DownloadAllDLCBundles() {
    if (!co_await VerifyInternetConnection()) co_return;
    QStringList groups;
    // Collects the group names while starting the downloads, so that one popup, opened after both
    // loops, covers worlds and heroes together.
    const auto start = [&](const BundleInfo& group) {
        groups << group.BundleGroupName;
        RequestBundleGroupDownload(group);
    };
    std::ranges::for_each(RemoteWorldBundles(), start);
    std::ranges::for_each(RemoteCharacters(), start);
    DownloadingPopupGraphics::Open(groups);
}

void DLCService::DeleteAllDownloadedDLCBundles() {
    Fetcher()->DeleteAllDownloadedBundles();
}

// The version is stored after the reset, so a reset that throws is tried again next time. With 2
// stored and a target of 3, the archives are deleted and 3 is stored; the next check returns at
// once.
void DlcResetter::CheckForPendingReset(IDLCService& dlcService) {
    if (Preferences::GetInt(kVersionKey) >= GameConstants::Persistence::TargetDlcVersion) return;
    ResetDlc(dlcService);
    Preferences::SetInt(kVersionKey, GameConstants::Persistence::TargetDlcVersion);
}

void DlcResetter::ResetDlc(IDLCService& dlcService) {
    dlcService.DeleteAllDownloadedDLCBundles();
}

}  // namespace vellmoor
