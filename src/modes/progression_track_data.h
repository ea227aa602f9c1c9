#pragma once

#include <map>

#include "content/remote_config/remote_overridable_config_asset.h"
#include "core/constants/character.h"
#include "core/constants/unlock_rule.h"
#include "inventory/equipment_types.h"
#include "modes/progression_track_types.h"
#include "platform/assets/picture_ref.h"

// The records of the heroes' tracks: the runes (authored in the archive "progression-track"), the remote layout of the
// lanes, the remote overrides of prices and increments, and the track screen's looks.
namespace vellmoor {

// What a rune gives.
struct UpgradeReward : Asset {
    virtual QString ToString() const { return {}; }
    virtual TrackUpgradeType UpgradeType() const { return TrackUpgradeType::None; }
};

// Raises one of the hero's stats for good.
struct StatUpgradeReward : UpgradeReward {
    AttributeType attribute = AttributeType::Attack;
    // At least 1.
    int increment = 1;
    RECORD(StatUpgradeReward, attribute, increment)

    AttributeType Attribute() const { return attribute; }
    int Increment() const { return increment; }
    // "Stat - Attack + 2"
    QString ToString() const override;
    TrackUpgradeType UpgradeType() const override { return TrackUpgradeType::StatUpgrade; }
};

// Kept so that old content still reads; the track gives no cards, and the content check refuses one.
struct CardsUpgradeReward : UpgradeReward {
    QString underConstruction = "UNDER CONSTRUCTION";
    RECORD(CardsUpgradeReward, underConstruction)

    QString ToString() const override { return "Cards - (LIST OF CARDS NOT IMPLEMENTED)"; }
    TrackUpgradeType UpgradeType() const override { return TrackUpgradeType::CardUpgrade; }
};

// One rune. Its price and increment may be replaced by the remote overrides; its pictures and texts may be taken from
// another rune.
struct TrackUpgradeConfig : RemoteOverridableConfigAsset<TrackUpgradeData> {
    QString upgradeId;
    bool copyVisualInfoFromOther = false;
    Ref<TrackUpgradeConfig> upgradeToCopyVisualInfo;
    // Once claimed: the rune, its glow and its background.
    PictureRef icon;
    // While not claimed.
    PictureRef iconBlank;
    PictureRef iconGlow;
    PictureRef iconBackground;
    QString nameLocale;
    // A format with one place, {0}, for the increment.
    QString descriptionLocale;
    QString flavorTextLocale;
    bool hasCustomBuyButtonCta = false;
    // A format with one place, {0}, for the price.
    QString buyButtonCtaLocale;
    // In coins; at least 0.
    int price = 1;
    TrackUpgradeType upgradeType = TrackUpgradeType::StatUpgrade;
    Ref<vellmoor::UpgradeReward> upgradeReward;
    RECORD(TrackUpgradeConfig, upgradeId, copyVisualInfoFromOther, upgradeToCopyVisualInfo, icon, iconBlank, iconGlow,
           iconBackground, nameLocale, descriptionLocale, flavorTextLocale, hasCustomBuyButtonCta, buyButtonCtaLocale,
           price, upgradeType, upgradeReward)

    const QString& UpgradeId() const { return upgradeId; }
    // The pictures and texts: of the rune at the end of the chain of copies.
    const PictureRef& Icon() const { return VisualSource().icon; }
    const PictureRef& IconBlank() const { return VisualSource().iconBlank; }
    const PictureRef& IconGlow() const { return VisualSource().iconGlow; }
    const PictureRef& IconBackground() const { return VisualSource().iconBackground; }
    const QString& NameLocale() const { return VisualSource().nameLocale; }
    const QString& DescriptionLocale() const { return VisualSource().descriptionLocale; }
    const QString& FlavorTextLocale() const { return VisualSource().flavorTextLocale; }
    bool HasCustomBuyButtonCta() const { return hasCustomBuyButtonCta; }
    // Empty without a key of its own: the buy button then reads "progression_default_buy_button".
    QString BuyButtonCtaLocale() const { return hasCustomBuyButtonCta ? buyButtonCtaLocale : QString(); }
    // The remote price when there is one.
    int Price() const;
    // The remote increment when there is one, else the stat reward's; 0 for a rune without a stat reward.
    int UpgradeIncreasedAmount() const;
    TrackUpgradeType UpgradeType() const { return upgradeType; }
    const Ref<vellmoor::UpgradeReward>& UpgradeReward() const { return upgradeReward; }
    // The stat reward, or null for any other kind.
    const StatUpgradeReward* StatReward() const;
    // "attack-1 (100:Stat - Attack + 2)", with the authored price.
    QString GetUpgradeInfoString() const;
    // The rune whose pictures and texts this one shows: itself, unless it copies. A chain that comes round again
    // stops at the rune where it would.
    const TrackUpgradeConfig& VisualSource() const;

    // The entry of the remote overrides for this rune, asked once.
    std::optional<TrackUpgradeData> TryGetRemoteData() const override;
};

// Asset "TrackUpgradesLibrary" of the archive "progression-track": every rune of every lane.
struct TrackUpgradesLibrary : Asset {
    static constexpr auto kArchive = "progression-track";
    static constexpr auto kAssetName = "TrackUpgradesLibrary";

    std::vector<Ref<TrackUpgradeConfig>> upgrades;
    RECORD(TrackUpgradesLibrary, upgrades)

    // Null, with an error in the log, for an id that the library lacks.
    Ref<const TrackUpgradeConfig> GetUpgrade(const QString& upgradeId) const;
    void TryCreateUpgradesDictCache() const;
    int GetUpgradesCount() const { return static_cast<int>(upgrades.size()); }

private:
    mutable std::map<QString, Ref<const TrackUpgradeConfig>> upgradesDictCache_;
};

// A part of a lane: it opens once the hero's record reaches its rule.
struct ProgressionTrackSection {
    vellmoor::UnlockRule UnlockRule;
    // In buying order.
    std::vector<QString> UpgradeIds;
    RECORD(ProgressionTrackSection, UnlockRule, UpgradeIds)
};

// One hero's track.
struct ProgressionTrackLane {
    vellmoor::Character Character = vellmoor::Character::Swordsman;
    std::vector<ProgressionTrackSection> Sections;
    RECORD(ProgressionTrackLane, Character, Sections)
};

// When the track opens, the same for every hero: after so many started runs and at that record.
struct ProgressionTrackUnlockRule {
    int RunsBeforeUnlock = 0;
    vellmoor::UnlockRule UnlockRule;
    RECORD(ProgressionTrackUnlockRule, RunsBeforeUnlock, UnlockRule)
};

// The remote "ProgressionTrack". A malformed value gives way to the built-in one, with an error in the log.
struct ProgressionTrackRemoteConfig {
    static constexpr auto kRemoteKey = "ProgressionTrack";

    std::vector<ProgressionTrackLane> TrackLanes;
    ProgressionTrackUnlockRule TrackUnlock;
    RECORD(ProgressionTrackRemoteConfig, TrackLanes, TrackUnlock)

    // The hero's lane, or null with an error in the log.
    const ProgressionTrackLane* GetTrackLane(vellmoor::Character character) const;
};

struct ContentByCharacter {
    vellmoor::Character Character = vellmoor::Character::Swordsman;
    PictureRef BackgroundTexture;
    RECORD(ContentByCharacter, Character, BackgroundTexture)
};

// Asset "ProgressionTrackScreenConfig" of the archive "progression-track": the track screen's background per hero.
struct ProgressionTrackScreenConfig : Asset {
    static constexpr auto kArchive = "progression-track";
    static constexpr auto kAssetName = "ProgressionTrackScreenConfig";

    std::vector<ContentByCharacter> contentByCharacters;
    RECORD(ProgressionTrackScreenConfig, contentByCharacters)

    // Empty, with an error in the log, for a hero without an entry.
    PictureRef GetBackgroundTexture(vellmoor::Character character) const;
};

}  // namespace vellmoor
