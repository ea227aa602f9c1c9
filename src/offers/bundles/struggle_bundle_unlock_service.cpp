/*
 * Decides when a hero may be offered a struggle bundle, from one stored row per hero and two
 * remote settings. A bundle may unlock once the cooldown after the last offer is over and enough
 * defeats were counted. Defeats count only outside the cooldown, so the time written by
 * SetFarthestBundleExpiration also holds the counter still. Create must finish before the other
 * calls, since it fills in the settings they compare against. Both the counting and the verdict
 * read the row through ReadRow, which first bounds its stored time.
 */
#include "offers/bundles/struggle_bundle_unlock_service.h"

#include <ranges>

#include "content/remote_config/i_remote_config.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/logging/logger_tags.h"
#include "core/logging/verbose_log.h"
#include "core/time/epoch.h"
#include "core/tools/text_tools.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/i_bundle_support_service.h"
#include "storage/i_database_service.h"

namespace vellmoor {

namespace {

// In cyan, but for a verdict's own colour.
void Verbose(const QString& message) {
    VerboseLog::TryLog(VerboseLoggingGroup::Bundles, LoggerTags::Bundles, message);
}

void VerboseCyan(const QString& message) {
    Verbose(WrapColor(message, "cyan"));
}

}  // namespace

Task<StruggleBundleUnlockDao> StruggleBundleUnlockDao::GetData(Character hero) {
    const int id = static_cast<int>(hero);
    const auto row = co_await GameDatabase()->GetObjectOrDefault<StruggleBundleUnlockDao>("CharacterId", id);
    co_return row.value_or(StruggleBundleUnlockDao{id});
}

Task<> StruggleBundleUnlockDao::TryCreateTableWithDefaultData() {
    std::vector<int> heroes;
    for (const Character hero : EnumValues<Character>()) {
        // Negative values of the enum get no row.
        if (static_cast<int>(hero) >= 0) heroes.push_back(static_cast<int>(hero));
    }
    const Ref<IDatabase> database = GameDatabase();
    for (const StruggleBundleUnlockDao& row : co_await database->GetTable<StruggleBundleUnlockDao>()) {
        // What remains are the heroes without a row: from 0, 1 and 2 with a row stored for 1, only
        // 0 and 2 are written, and existing progress is left as it is.
        std::erase(heroes, row.CharacterId);
    }
    std::vector<StruggleBundleUnlockDao> rows;
    for (const int hero : heroes) rows.push_back({hero});
    if (!rows.empty()) database->InsertData(rows);
}

Task<Ref<StruggleBundleUnlockService>> StruggleBundleUnlockService::Create() {
    const Ref<StruggleBundleUnlockService> service(new StruggleBundleUnlockService());
    co_await StruggleBundleUnlockDao::TryCreateTableWithDefaultData();
    service->unlockRemoteConfig_ = RemoteConfigGetter::GetOrDefault<StruggleBundleUnlockRemoteConfig>();
    // The text is checked before it is parsed below, so a malformed remote cooldown never reaches
    // ParseDayHourMinute.
    if (!Epoch::ValidateDayHourMinute(service->unlockRemoteConfig_.MinCooldownBetweenBundles)) {
        LogError(LoggerTags::Bundles, "The struggle bundles' cooldown \"" +
                                          service->unlockRemoteConfig_.MinCooldownBetweenBundles +
                                          "\" is no \"0d0h0m\"; the built-in values apply");
        // The whole config is replaced, not just the cooldown: MinDefeatsOnLastWorld also returns
        // to its built-in value.
        service->unlockRemoteConfig_ = IRemoteConfig::Deserialize<StruggleBundleUnlockRemoteConfig>(
            StruggleBundleUnlockRemoteConfig::kRemoteKey,
            Get<IRemoteConfig>()->GetDefaultValue(StruggleBundleUnlockRemoteConfig::kRemoteKey));
    }
    service->cooldownSeconds_ = Epoch::ParseDayHourMinute(service->unlockRemoteConfig_.MinCooldownBetweenBundles);
    co_return service;
}

// An offer ends no later than the longest bundle window from now: one stored while the clock was ahead would otherwise
// hold the struggle bundles back until the clock caught up with it, and is stored so. Without the bundles' configs
// (they are read in parallel with this service's set-up) nothing bounds it.
Task<StruggleBundleUnlockDao> StruggleBundleUnlockService::ReadRow(Character hero) {
    StruggleBundleUnlockDao row = co_await StruggleBundleUnlockDao::GetData(hero);
    const auto support = GameServices::GetService<IBundleSupportService>();
    if (!support) co_return row;
    // The longest window over all bundles is taken, the starter's included, because the row
    // doesn't say which bundle its time came from.
    qint64 longestWindow = 0;
    for (const OfferBundle bundle : OfferBundleNames::All()) {
        if (const auto config = support->GetBundleConfig(bundle)) {
            longestWindow = std::max<qint64>(longestWindow, config->AvailabilityEpochTime());
        }
    }
    // No config was found. Bounding by a window of 0 would pull the end of a running offer back to
    // the present.
    if (longestWindow == 0) co_return row;
    const qint64 farthest = Epoch::EndNoLaterThan(row.FarthestExpirationEpochTime, longestWindow, LoggerTags::Bundles,
                                                  "the struggle bundles' last offer");
    // Written only when the bound moved the time, and only in that column, so the stored defeat
    // count is not touched.
    if (farthest != row.FarthestExpirationEpochTime) {
        row.FarthestExpirationEpochTime = farthest;
        co_await UpdateColumn<StruggleBundleUnlockDao>("CharacterId", row.CharacterId, "FarthestExpirationEpochTime",
                                                       farthest);
    }
    co_return row;
}

bool StruggleBundleUnlockService::IsCooldownOver(const StruggleBundleUnlockDao& row) const {
    // The comparison is strict: an offer that ended at 1000 with a cooldown of 3600 seconds still
    // blocks at 4600 and is over from 4601. A fresh row's 0 lies so far back that an ordinary
    // cooldown has long passed.
    return row.FarthestExpirationEpochTime + cooldownSeconds_ < Epoch::Now();
}

Task<> StruggleBundleUnlockService::SetFarthestBundleExpiration(Character hero, qint64 nextBundleExpirationEpochTime) {
    VerboseCyan(QString("Setting Farthest Bundle Expiration for %1 to %2")
                    .arg(EnumName(hero), Epoch::ToDateTime(nextBundleExpirationEpochTime).toString(Qt::ISODate)));
    // The given time replaces the stored one without comparing them, so an earlier end can take
    // the place of a later one.
    co_await UpdateColumn<StruggleBundleUnlockDao>("CharacterId", static_cast<int>(hero), "FarthestExpirationEpochTime",
                                                   nextBundleExpirationEpochTime);
}

Task<> StruggleBundleUnlockService::TryIncreaseLastWorldDefeatCount(Character hero) {
    StruggleBundleUnlockDao row = co_await ReadRow(hero);
    // A defeat during the cooldown is dropped, not saved up: the count starts to grow only once a
    // new bundle could be offered.
    if (!IsCooldownOver(row)) {
        VerboseCyan("Can't increase. Still in unlock cooldown");
        co_return;
    }
    ++row.LastWorldDefeatCount;
    // The whole row is written, so a hero for whom GetData had to make up a fresh row gets a
    // stored one here.
    co_await GameDatabase()->InsertData(row);
}

Task<> StruggleBundleUnlockService::ResetWorldDefeatCount(Character hero) {
    VerboseCyan("Resetting World Defeat Count for " + EnumName(hero));
    // Only the count is cleared; the offer's end, and with it the cooldown, stays as stored.
    co_await UpdateColumn<StruggleBundleUnlockDao>("CharacterId", static_cast<int>(hero), "LastWorldDefeatCount", 0);
}

Task<bool> StruggleBundleUnlockService::CanUnlockAnyStruggleBundle(Character hero) {
    const StruggleBundleUnlockDao row = co_await ReadRow(hero);
    // An empty reason is the verdict itself: it means that no condition failed.
    QString reason;
    if (!IsCooldownOver(row)) {
        reason = "Cooldown between bundles is not over yet";
    } else if (row.LastWorldDefeatCount < unlockRemoteConfig_.MinDefeatsOnLastWorld) {
        reason = QString("Not enough Defeats %1").arg(row.LastWorldDefeatCount);
    }
    Verbose(WrapColor("For " + EnumName(hero) + ": ", "cyan") +
            (reason.isEmpty() ? WrapColor("Can Unlock", "green") : WrapColor("Can't Unlock", "red")) +
            WrapColor(". " + reason, "cyan"));
    co_return reason.isEmpty();
}

}  // namespace vellmoor
