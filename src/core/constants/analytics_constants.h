/*
 * Holds event names, parameter keys and some fixed values as compile-time texts, with a namespace
 * for each event. A sender takes the EventName of a namespace and the keys beside it, so the
 * namespace is what ties a key to its event. UserProperties and TransactionTypeNames have no
 * EventName, as their texts belong to no single event. The same key text may stand in several
 * namespaces, and such copies have to be changed together unless a using-declaration shares one
 * constant.
 */
#pragma once

namespace vellmoor {

// The names that analytics events and their senders share. analytics_names.h maps enumerations to texts.
namespace AnalyticsConstants {

// Spelled with a hyphen, while the keys of the properties and events below use underscores.
inline constexpr auto UserIdKey = "user-id";

namespace UserProperties {
inline constexpr auto CumulativeSessions = "cumulative_sessions";
inline constexpr auto CumulativeDaysPlayed = "cumulative_days_played";
inline constexpr auto CurrentWalletSc = "current_wallet_sc";
inline constexpr auto PlayerPlatform = "player_platform";
inline constexpr auto CumulativeRuns = "cumulative_runs";
inline constexpr auto CumulativePurchases = "cumulative_purchases";
inline constexpr auto CharactersUnlocked = "characters_unlocked";
inline constexpr auto CurrentCharacter = "current_character";
inline constexpr auto LastWorldUnlocked = "last_world_unlocked";
inline constexpr auto CharacterAttackStats = "character_attack_stats";
inline constexpr auto CharacterDefenseStats = "character_defense_stats";
inline constexpr auto CharacterHpStats = "character_hp_stats";
inline constexpr auto CurrentWalletHc = "current_wallet_hc";
inline constexpr auto CurrentWalletEnergy = "current_wallet_energy";
inline constexpr auto UserId = "experiment_3";
}  // namespace UserProperties

namespace CardPackSkipped {
// An array, where the keys below are pointers. Its length is part of its type, and it can serve as
// a template argument, which a pointer to a string literal cannot. Changing it to auto would lose
// both.
inline constexpr char EventName[] = "card_pack_skipped";
// Each event here but EquipmentEquipped has this key. Every namespace declares its own RunId, so
// using-directives for two of them at once make the plain name ambiguous.
inline constexpr auto RunId = "run_id";
inline constexpr auto CardPackType = "card_pack_type";
inline constexpr auto Card1Id = "card1_id";
inline constexpr auto Card2Id = "card2_id";
inline constexpr auto Card3Id = "card3_id";
}  // namespace CardPackSkipped

namespace CardAdded {
inline constexpr char EventName[] = "card_added";
inline constexpr auto CardId = "card_id";
inline constexpr auto RunId = "run_id";
}  // namespace CardAdded

namespace CardPurchased {
inline constexpr char EventName[] = "card_purchased";
inline constexpr auto RunId = "run_id";
inline constexpr auto CardId = "card_id";
inline constexpr auto Cost = "cost";
}  // namespace CardPurchased

namespace HeroHealed {
inline constexpr char EventName[] = "hero_healed";
inline constexpr auto RunId = "run_id";
inline constexpr auto HPHealed = "hp_healed";
}  // namespace HeroHealed

namespace ComboActivation {
inline constexpr char EventName[] = "combo_activation";
inline constexpr auto TurnIndex = "turn_index";
inline constexpr auto RunId = "run_id";
inline constexpr auto BattleId = "battle_id";
}  // namespace ComboActivation

namespace ChestOpened {
inline constexpr char EventName[] = "chest_opened";
inline constexpr auto RunId = "run_id";
inline constexpr auto BattleId = "battle_id";
inline constexpr auto ChestType = "chest_type";
// RewardGained takes this key and the five after it through using-declarations, so a new text here
// reaches both events. RunId, BattleId and ChestType are declared in both namespaces and need a
// change twice. A further modifier is visible there only once it has its own using line.
inline constexpr auto ChaosDifficulty = "chaos_difficulty";
inline constexpr auto ChaosModifierCurse = "chaos_modifier_curse";
inline constexpr auto ChaosModifierLife = "chaos_modifier_life";
inline constexpr auto ChaosModifierPower = "chaos_modifier_power";
inline constexpr auto ChaosModifierHard = "chaos_modifier_hard";
inline constexpr auto ChaosModifierLasting = "chaos_modifier_lasting";
}  // namespace ChestOpened

namespace RewardGained {
inline constexpr char EventName[] = "reward_gained";
inline constexpr auto RunId = "run_id";
inline constexpr auto BattleId = "battle_id";
// The constants from ChestSourceRun to ChestSourceQuestMilestone are values for this key, not keys
// themselves: a chest from a run has "run" under "chest_source".
inline constexpr auto ChestSource = "chest_source";
inline constexpr auto ChestType = "chest_type";
inline constexpr auto World = "world";
inline constexpr auto Reward = "reward";
inline constexpr auto Amount = "amount";
// The text is "equipment_rarity", longer than the name suggests. RarityAverage and RaritySpecial
// are values, and start with a capital, unlike the chest sources.
inline constexpr auto Rarity = "equipment_rarity";
inline constexpr auto ChestSourceRun = "run";
inline constexpr auto ChestSourcePurchase = "purchase";
inline constexpr auto ChestSourceTimedReward = "timed_reward";
inline constexpr auto ChestSourcePreRegister = "pre_register";
inline constexpr auto ChestSourceQATools = "qa_tools";
inline constexpr auto ChestSourceStarterBundle = "starter_bundle";
inline constexpr auto ChestSourceVeteransCompensation = "veterans_compensation";
inline constexpr auto ChestSourceStruggleBundle = "struggle_bundle";
inline constexpr auto ChestSourceQuestMilestone = "quest_milestone";
inline constexpr auto EarningsPatrolSource = "patrol_source";
inline constexpr auto QuickEarningsPatrolSource = "quick_earnings";
inline constexpr auto RarityAverage = "Average";
inline constexpr auto RaritySpecial = "Special";
using ChestOpened::ChaosDifficulty;
using ChestOpened::ChaosModifierCurse;
using ChestOpened::ChaosModifierHard;
using ChestOpened::ChaosModifierLasting;
using ChestOpened::ChaosModifierLife;
using ChestOpened::ChaosModifierPower;
}  // namespace RewardGained

namespace EquipmentEquipped {
inline constexpr char EventName[] = "equipment_equipped";
inline constexpr auto EquipType = "equip_type";
inline constexpr auto EquipId = "equip_id";
inline constexpr auto EquipLevel = "equip_level";
inline constexpr auto EquipTier = "equip_tier";
inline constexpr auto EquipStats = "equip_stats";
// The Last keys repeat the id, level, tier, stats and emblem info with "last_" in front. EquipType
// and EmblemCount have no such counterpart.
inline constexpr auto LastEquipId = "last_equip_id";
inline constexpr auto LastEquipLevel = "last_equip_level";
inline constexpr auto LastEquipTier = "last_equip_tier";
inline constexpr auto LastEquipStats = "last_equip_stats";
inline constexpr auto LastEmblemInfo = "last_emblem_info";
inline constexpr auto EmblemCount = "emblem_count";
inline constexpr auto EmblemInfo = "emblem_info";
inline constexpr auto AttackEmblemInfo = "attack_emblem_info";
inline constexpr auto DefenseEmblemInfo = "defense_emblem_info";
// Health becomes "hp" in the text, as in "hp_equip" and "character_hp_stats".
inline constexpr auto HealthEmblemInfo = "hp_emblem_info";
inline constexpr auto AttackEquip = "attack_equip";
inline constexpr auto DefenseEquip = "defense_equip";
inline constexpr auto HpEquip = "hp_equip";
}  // namespace EquipmentEquipped

namespace ProductPurchased {
inline constexpr char EventName[] = "product_purchased";
inline constexpr auto RunId = "run_id";
inline constexpr auto World = "world";
inline constexpr auto ProductId = "product_id";
inline constexpr auto ProductType = "product_type";
inline constexpr auto ProductCost = "product_cost";
inline constexpr auto OfferLocation = "offer_location";
// The text has an "is_" prefix that the name lacks.
inline constexpr auto ProductOutOfStore = "is_outofstore_offer";
}  // namespace ProductPurchased

namespace EmblemActivated {
inline constexpr char EventName[] = "emblem_activated";
inline constexpr auto RunId = "run_id";
inline constexpr auto CombatMode = "combat_mode";
inline constexpr auto World = "world";
inline constexpr auto BattleId = "battle_id";
// The same text as EmblemInfo of EquipmentEquipped but a separate constant, so changing one leaves
// the other as it was.
inline constexpr auto EmblemInfo = "emblem_info";
}  // namespace EmblemActivated

namespace TransactionTypeNames {
// These are values, not keys. The first three have a "Paid" prefix that their names lack, so Hc
// stands for "PaidHC", and a text built from the name would not match.
inline constexpr auto Iap = "PaidIAP";
inline constexpr auto Hc = "PaidHC";
inline constexpr auto Sc = "PaidSC";
inline constexpr auto RewardedAd = "RewardedAd";
inline constexpr auto Free = "Free";
inline constexpr auto Trinket = "Trinket";
inline constexpr auto ChestKey = "ChestKey";
}  // namespace TransactionTypeNames

}  // namespace AnalyticsConstants

}  // namespace vellmoor
