#pragma once

#include <QString>
#include <QStringList>

namespace vellmoor {

namespace GameConstants {

namespace Tests {
inline constexpr auto CardsMockupScene = "CardsMockup";
inline constexpr auto EnemyMockupScene = "EnemyMockUp";
inline constexpr auto CurrencyToHudTestPopup = "CurrencyToHudTestPopup";
inline constexpr int WorldCount = 5;
}  // namespace Tests

namespace Persistence {
inline constexpr int TargetDlcVersion = 2;
QString LocalDatabasePath();
QString CloudDatabasePath();
// The player's saves, in the order they are checked as the game starts.
QStringList SavePaths();
}  // namespace Persistence

namespace Templates {
// Where a cached template lies among the built-in resources: its folder, and the template's name.
inline constexpr auto CachedTemplatesPath = "CachedTemplates/{0}";
}  // namespace Templates

namespace Delays {
inline constexpr float BetweenTurnsDelay = 1.0f;
}

namespace Localization {
inline constexpr auto commonPackLocalizationKey = "card_pack_common_name";
inline constexpr auto uncommonPackLocalizationKey = "card_pack_uncommon_name";
inline constexpr auto rarePackLocalizationKey = "card_pack_rare_name";
inline constexpr auto specialPackLocalizationKey = "card_pack_special_name";
inline constexpr auto noAdsLoadedKey = "no_ads_loaded";
}  // namespace Localization

namespace EquipmentConstants {
inline constexpr auto SetBundleName = "equipment/sets/{0}";
inline constexpr int MaxEmblemLevel = 3;
inline constexpr int MaxEmblemQuantity = 9;
}  // namespace EquipmentConstants

namespace BasePopups::Scenes {
inline constexpr auto GenericInfoPopup = "GenericInfoPopup";
inline constexpr auto GenericYesNoConfirmationPopup = "GenericYesNoConfirmationPopup";
inline constexpr auto ConfirmationPopup = "ConfirmationPopup";
inline constexpr auto ExitGamePopup = "ExitGamePopup";
inline constexpr auto LoadingOverlay = "LoadingOverlay";
}  // namespace BasePopups::Scenes

namespace CloudSave {
inline constexpr auto UserIdKey = "user-id";

namespace UserProperties {
inline constexpr auto UserId = "experiment_3";
}

namespace Scenes {
inline constexpr auto CloudSaveConflictPopup = "CloudSaveConflictPopup";
inline constexpr auto CloudSaveConfirmationPopup = "CloudSaveConfirmationPopup";
inline constexpr auto CloudSaveExitGamePopup = "CloudSaveExitGamePopup";
}  // namespace Scenes

namespace Analytics {
inline constexpr char CloudSaveConflictOfferedEventName[] = "cloudsave_conflict_offered";
inline constexpr char CloudSaveConflictResolvedEventName[] = "cloudsave_conflict_resolved";
inline constexpr auto CloudSaveConflictResolvedSaveChosen = "type";
}  // namespace Analytics
}  // namespace CloudSave

namespace System {
// Whether the device has a network at all; IInternetConnection finds out whether it leads anywhere.
bool IsInternetReachable();
// Gives back memory that nothing uses any more.
void Cleanup();
}  // namespace System

}  // namespace GameConstants

}  // namespace vellmoor
