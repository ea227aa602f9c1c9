/*
 * Names the tags under which log lines are filtered. Package tags are enumerators and game tags
 * are plain texts, but LogTag turns both into text, and Logger looks up its switches by that text
 * alone. Other texts work as tags too.
 */
#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The enumerator's name is the key, so renaming one here parts it from any equal text below.
NAMED_ENUM(PackageLogTags, Ads, Analytics, Audio, Database, SocialNetwork, Localization, IAP, HVCredits, CloudServices,
           Webview, RemoteConfig, Storage, DLC, SavedState);

// A text that is also the name of a package tag shares that tag's switches.
namespace LoggerTags {
inline constexpr auto Analytics = "Analytics";
// The text counts, not the constant's name: this one shares the switches of the package tag IAP,
// and a game entry spelled "Iap" would not affect it.
inline constexpr auto Iap = "IAP";
inline constexpr auto Database = "Database";
inline constexpr auto Combat = "Combat";
inline constexpr auto Progression = "Progression";
inline constexpr auto StoreRating = "StoreRating";
inline constexpr auto TimedReward = "TimedReward";
inline constexpr auto Chests = "Chests";
// Already covered by the package tag DLC. Listing it among the game tags as well makes Logger's
// constructor throw.
inline constexpr auto DLC = "DLC";
inline constexpr auto AssetsAndConfigs = "AssetsAndConfigs";
inline constexpr auto Events = "Events";
inline constexpr auto Initialization = "Initialization";
inline constexpr auto UI = "UI";
inline constexpr auto Equipments = "Equipments";
inline constexpr auto ChaosMode = "ChaosMode";
inline constexpr auto Survey = "Survey";
inline constexpr auto Inbox = "Inbox";
inline constexpr auto Store = "Store";
inline constexpr auto Currency = "Currency";
inline constexpr auto Status = "Status";
inline constexpr auto Logging = "Logging";
inline constexpr auto Notification = "Notification";
inline constexpr auto Audio = "Audio";
// Written with a space, which a configuration entry has to repeat to match.
inline constexpr auto WorldSelection = "World Selection";
inline constexpr auto Tutorial = "Tutorial";
inline constexpr auto Deck = "Deck";
inline constexpr auto GenericLibrary = "GenericLibrary";
inline constexpr auto Bundles = "Bundles";
// A key of its own: the switches of the package tag CloudServices do not reach it.
inline constexpr auto CloudSave = "CloudSave";
inline constexpr auto Energy = "Energy";
inline constexpr auto PitStops = "PitStops";
inline constexpr auto TrainingCardshop = "TrainingCardshop";
inline constexpr auto Quest = "Quest";
inline constexpr auto AdventurePoints = "AdventurePoints";
inline constexpr auto ChaosChallenge = "ChaosChallenge";
inline constexpr auto PassiveEarnings = "PassiveEarnings";
inline constexpr auto ProgressionTrack = "ProgressionTrack";
inline constexpr auto Animations = "Animations";
inline constexpr auto LoadingOverlay = "LoadingOverlay";
inline constexpr auto TouchBlock = "TouchBlock";
}  // namespace LoggerTags

}  // namespace vellmoor
