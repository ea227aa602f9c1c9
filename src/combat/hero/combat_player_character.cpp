/*
 * Builds the hero combatant from worn equipment and the selected character, and later fills its
 * deck. Armor gains run in two stages: tokens are multiplied by defense, then statuses adjust the
 * product before the base class adds it. Attack and Defense stay free of status effects, which are
 * worked out anew at each query.
 */
#include "combat/hero/combat_player_character.h"

#include "cards/deck.h"
#include "combat/engine/i_combat_mode_service.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_graphics_data.h"
#include "content/archives/bundle_resources.h"
#include "core/logging/i_logger.h"
#include "heroes/i_player_info_service.h"
#include "inventory/i_inventory_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

// A worn item's final power includes the hero's own.
Task<int> StatOf(EquippedEquipments worn, AttributeType attribute) {
    // The hero's own stat is only the fallback for an empty place; adding it to an item's power
    // would count it twice.
    if (const Ref<Equipment> item = worn.GetEquipment(attribute)) co_return co_await item->GetFinalPower();
    co_return co_await Get<IPlayerInfoService>()->GetPlayerStat(attribute);
}

QString CardArchiveOf(Character hero) {
    // Only these two heroes have an archive, such as cards/config/witch, so another one fails here
    // instead of at loading.
    if (hero != Character::Swordsman && hero != Character::Witch) throw Error("No cards belong to " + EnumName(hero));
    return "cards/config/" + EnumName(hero).toLower();
}

const IStatusHolderGraphics* Statuses() {
    return Get<IStatusHolderGraphics>().get();
}

}  // namespace

Task<Ref<CombatPlayerCharacter>> CombatPlayerCharacter::CreateInstance() {
    const auto hero = std::make_shared<CombatPlayerCharacter>();
    const EquippedEquipments worn = co_await Get<IInventoryService>()->GetEquippedEquipments();
    // Health is the maximum; Setup may start the hero lower, from the run's saved hit points.
    hero->Setup(co_await StatOf(worn, AttributeType::Health));
    hero->Attack = co_await StatOf(worn, AttributeType::Attack);
    hero->Defense = co_await StatOf(worn, AttributeType::Defense);

    const Character selected = Get<IProgressionManager>()->GetSelectedCharacter();
    const auto info = Get<IPlayerInfoService>();
    hero->InitialAP = co_await info->GetInitialAP();
    hero->AnimatedAvatar = co_await info->GetAnimatedAvatar(selected);
    hero->TransformedAnimatedAvatar = co_await info->GetTransformedAnimatedAvatar(selected);
    hero->ExclusiveResource = co_await info->GetPlayerExclusiveResource();
    co_return hero;
}

Task<> CombatPlayerCharacter::InitializeDeck() {
    const CardConfigs saved = co_await Get<IProgressionManager>()->GetCurrentPlayerDeck();
    // A coroutine cannot await inside a catch block, so the second attempt stands after it and
    // success returns from within the try. If the second attempt fails too, its exception reaches
    // the caller.
    try {
        co_await ChoseDeckToUse(saved);
        co_return;
    } catch (const std::exception&) {
        ProductionEnvironmentLogger("Deck",
                                    "Failed to load deck, trying to manually load character card config bundle");
    }
    const QString archive = CardArchiveOf(Get<IProgressionManager>()->GetSelectedCharacter());
    // The member keeps the loaded configs referenced beyond this call.
    characterCardConfigs_ = co_await BundleResources::LoadAllAssetsAsync<CardConfig>(archive);
    co_await ChoseDeckToUse(saved);
}

Task<> CombatPlayerCharacter::ChoseDeckToUse(CardConfigs persistedDeck) {
    // The list is a copy, so replacing it here leaves the caller's saved deck unchanged for a
    // second attempt.
    if (persistedDeck.empty()) persistedDeck = co_await Get<ICombatModeService>()->GetCurrentStartingDeck();
    Deck = GenerateDeck(persistedDeck);
}

Ref<Deck> CombatPlayerCharacter::GenerateDeck(const CardConfigs& cards) {
    // Inside the class, Deck alone names the member, so the type needs its namespace.
    auto deck = std::make_shared<vellmoor::Deck>();
    // Each entry gets a card of its own, so a config listed twice gives two separate cards.
    for (const Ref<CardConfig>& config : cards) deck->AddCard(std::make_shared<Card>(config));
    return deck;
}

void CombatPlayerCharacter::GainArmor(int armorTokens, DefenseType defenseType) {
    // With a defense of 4, 3 tokens give 12 armor before the status step.
    const int armor = SaturatedInt(qint64{armorTokens} * GetDefenseAfterConsideringStatusesEffects());
    GainASpecificNumberOfShield(armor, defenseType);
}

void CombatPlayerCharacter::GainASpecificNumberOfShield(int armor, DefenseType defenseType) {
    armor = Get<IStatusService>()->GetDefenseConsideringStatuses(Statuses(), StatusOwner::Player, armor, defenseType);
    // The base method is named outright. A plain GainArmor would call the override above, which
    // multiplies by defense again and comes back here without end.
    DamageableCharacter::GainArmor(armor, defenseType);
}

int CombatPlayerCharacter::GetAttackAfterConsideringStatusesEffects() const {
    return Get<IStatusService>()->GetAttackConsideringStatuses(Statuses(), StatusOwner::Player, Attack);
}

// This asks the status service a different question than the damage getter above, so the two
// numbers need not agree.
int CombatPlayerCharacter::GetAttackStat() const {
    return Get<IStatusService>()->GetAttackStatConsideringStatus(Statuses(), StatusOwner::Player, Attack);
}

int CombatPlayerCharacter::GetDefenseAfterConsideringStatusesEffects() const {
    return Get<IStatusService>()->GetDefenseStatConsideringStatus(Statuses(), StatusOwner::Player, Defense);
}

}  // namespace vellmoor
