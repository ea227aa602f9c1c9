/*
 * Fills in the parameters of the progression track's analytics events from the selected hero, the
 * track service and the values that an event carries. Two helpers supply the hero's name and the
 * section total, which several events share. The counts are read when GenerateParams runs, so the
 * service has to refresh its caches before it sends an event whose counts should include a change.
 */
#include "modes/progression_track/progression_track_analytics.h"

#include "core/game_services.h"
#include "modes/i_progression_track_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

namespace {

QString CurrentCharacter() {
    return EnumName(Get<IProgressionManager>()->GetSelectedCharacter());
}

// Counts the locked sections too, and gives 0 while the service has no hero cached.
int SectionTotal() {
    return static_cast<int>(Get<IProgressionTrackService>()->GetTrackSectionCachesForCurrentCharacter()->size());
}

}  // namespace

Task<AnalyticsParameters> AnalyticsProgressionTrackUnlocked::GenerateParams() {
    co_return AnalyticsParameters{{"current_character", CurrentCharacter()}};
}

QString AnalyticsProgressionTrackUnlocked::PersistentDataKey() const {
    // The text names a saved flag, so altering it or a hero's enum name would leave the old flags
    // unfound.
    return "AnalyticsEvent_" + EnumName(character) + "ProgressionTrackUnlocked_Key";
}

Task<AnalyticsParameters> AnalyticsProgressionTrackOpened::GenerateParams() {
    const auto track = Get<IProgressionTrackService>();
    co_return AnalyticsParameters{{"current_character", CurrentCharacter()},
                                  {"unclaimed_stats", track->GetUnclaimedStatsCountForCurrentCharacter()},
                                  {"section_number", track->GetUnlockedSectionsCountForCurrentCharacter()},
                                  {"section_total", SectionTotal()}};
}

// The number travels with the event because it is sent before the section caches take in the new
// record.
Task<AnalyticsParameters> AnalyticsProgressionTrackSectionUnlocked::GenerateParams() {
    co_return AnalyticsParameters{{"current_character", CurrentCharacter()},
                                  {"section_number", sectionNumber},
                                  {"section_total", SectionTotal()}};
}

Task<AnalyticsParameters> AnalyticsProgressionTrackStatsUpgraded::GenerateParams() {
    const auto track = Get<IProgressionTrackService>();
    co_return AnalyticsParameters{{"current_character", CurrentCharacter()},
                                  {"type", EnumName(redeemedAttributeType)},
                                  {"unclaimed_stats", track->GetUnclaimedStatsCountForCurrentCharacter()},
                                  {"section_number", track->GetUnlockedSectionsCountForCurrentCharacter()},
                                  {"section_total", SectionTotal()}};
}

Task<AnalyticsParameters> AnalyticsProgressionStatsCompleted::GenerateParams() {
    co_return AnalyticsParameters{{"current_character", CurrentCharacter()}};
}

}  // namespace vellmoor
