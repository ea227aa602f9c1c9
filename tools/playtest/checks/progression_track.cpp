#include <QJsonArray>

#include "content/remote_config/remote_config.h"
#include "modes/progression_track/progression_track_service.h"
#include "platform/records/json.h"
#include "playtest/content_check.h"

namespace vellmoor {

namespace {

QJsonValue DefaultOf(const QString& key) {
    const QString address = QString(RemoteConfig::kDefaultsArchive) + '/' + key;
    return ParseJson(Archives::Bytes(address), address)[key];
}

}  // namespace

// Every rune raises a stat, by at least 1, for a price, with its texts (the picture rule sees to its pictures); the
// lanes of the built-in layout name each rune once, open their sections one after another at rules that the track
// screen can tell apart, and the built-in overrides give both numbers of a rune that exists.
CONTENT_CHECK("hero tracks") {
    const QString libraryAddress = ProgressionTrackService::upgradesLibraryPath;
    const auto library = Archives::Load<TrackUpgradesLibrary>(libraryAddress);
    std::set<QString> runes;
    for (const Ref<TrackUpgradeConfig>& upgrade : library->upgrades) {
        const QString where = libraryAddress + ", " + upgrade->UpgradeId();
        content.Require(runes.insert(upgrade->UpgradeId()).second, where, "is given twice");
        const StatUpgradeReward* reward = upgrade->StatReward();
        content.Require(upgrade->UpgradeType() == TrackUpgradeType::StatUpgrade && reward, where,
                        "is no stat rune: the track gives no cards");
        if (reward) content.Require(reward->Increment() >= 1, where, "raises its stat by nothing");
        content.Require(upgrade->Price() >= 0, where, "has a price below 0");
        for (const QString& key : {upgrade->NameLocale(), upgrade->DescriptionLocale(), upgrade->FlavorTextLocale()})
            content.RequireText(key, where);
    }
    content.RequireText("progression_default_buy_button", libraryAddress);

    const QString key = ProgressionTrackRemoteConfig::kRemoteKey;
    const QString address = QString(RemoteConfig::kDefaultsArchive) + '/' + key;
    const auto config = FromJson<ProgressionTrackRemoteConfig>(DefaultOf(key), {.name = address, .strict = true});
    const QString fault = ProgressionTrackService::FaultOf(config, *library);
    content.Require(fault.isEmpty(), address, fault);
    std::set<QString> placed;
    for (const ProgressionTrackLane& lane : config.TrackLanes) {
        for (const ProgressionTrackSection& section : lane.Sections) {
            placed.insert(section.UpgradeIds.begin(), section.UpgradeIds.end());
            content.Require(section.UnlockRule.WorldIndex <= 5, address + ", " + EnumName(lane.Character),
                            "has a section that opens in no world of the campaign");
        }
    }
    for (const QString& rune : runes)
        content.Require(placed.contains(rune), libraryAddress + ", " + rune, "stands in no lane");

    const QString overridesKey = TrackUpgradeOverridesRemoteConfig::kRemoteKey;
    const QString overridesAddress = QString(RemoteConfig::kDefaultsArchive) + '/' + overridesKey;
    for (const QJsonValue& entry : DefaultOf(overridesKey)["Upgrades"].toArray()) {
        const QString id = entry["UpgradeId"].toString();
        // The game reads a left-out number as 0; the shipped list says each one.
        content.Require(entry.toObject().contains("Price"), overridesAddress + ", " + id,
                        "leaves out its Price, which makes the rune free");
        content.Require(entry["StatIncrement"].toInt() >= 1, overridesAddress + ", " + id,
                        "raises its stat by nothing");
        content.Require(runes.contains(id), overridesAddress + ", " + id, "overrides no rune");
    }
}

}  // namespace vellmoor
