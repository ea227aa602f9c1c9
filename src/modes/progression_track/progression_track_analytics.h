#pragma once

#include "analytics/analytics_event.h"
#include "core/constants/character.h"
#include "inventory/equipment_types.h"

namespace vellmoor {

// The track has opened for the hero; sent once per hero and save.
struct AnalyticsProgressionTrackUnlocked : NamedEvent<"progtrail_unlocked", OneTimeAnalyticsEvent> {
    explicit AnalyticsProgressionTrackUnlocked(Character character) : character(character) {}
    Task<AnalyticsParameters> GenerateParams() override;
    // "AnalyticsEvent_SwordsmanProgressionTrackUnlocked_Key": a flag of each hero's own.
    QString PersistentDataKey() const override;

    Character character;
};

// The track screen has been built.
struct AnalyticsProgressionTrackOpened : NamedEvent<"progtrail_opened"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

// A new record has opened a section; counted from 1.
struct AnalyticsProgressionTrackSectionUnlocked : NamedEvent<"progtrail_section_unlocked"> {
    explicit AnalyticsProgressionTrackSectionUnlocked(int sectionNumber) : sectionNumber(sectionNumber) {}
    Task<AnalyticsParameters> GenerateParams() override;

    int sectionNumber = 0;
};

// A stat rune has been bought.
struct AnalyticsProgressionTrackStatsUpgraded : NamedEvent<"progtrail_stats_upgraded"> {
    explicit AnalyticsProgressionTrackStatsUpgraded(AttributeType redeemedAttributeType)
        : redeemedAttributeType(redeemedAttributeType) {}
    Task<AnalyticsParameters> GenerateParams() override;

    AttributeType redeemedAttributeType;
};

// The hero owns every stat rune of the whole track.
struct AnalyticsProgressionStatsCompleted : NamedEvent<"progtrail_stats_completed"> {
    Task<AnalyticsParameters> GenerateParams() override;
};

}  // namespace vellmoor
