/*
 * Turns a BattleSetup into a small archive of JSON assets, boots the game on it and steers it into
 * a fight whose hero, deck and enemies are known. Start does this in a fixed order: the assets are
 * provided before the boot, and the hero's config is edited before the adventure begins. After
 * that the methods act through the game's own services and drags, and the moves that wait end in
 * Settle, which steps until the player can act or the battle is over. The getters keep no copy of
 * the state but ask the services anew on each call.
 */
#include "support/battle_harness.h"

#include "cards/card_tools.h"
#include "cards/deck.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/engine/combat_initializer.h"
#include "combat/engine/combat_scene_parts.h"
#include "combat/engine/mana_resource.h"
#include "combat/pause/pause_graphics.h"
#include "combat/statuses/status_types.h"
#include "content/archives/bundle_resources.h"
#include "heroes/character_config.h"
#include "heroes/i_player_info_service.h"
#include "platform/scene/placement.h"
#include "platform/system/diagnostics.h"
#include "run/adventure_points/i_adventure_points_tracker_service.h"
#include "run/encounter_stage_config.h"
#include "run/world_progression_config.h"
#include "support/provide_assets.h"
#include "support/tutorials.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// The world asset in ProvideWorld spells this name out again as its bundlePath, so the two must
// change together.
constexpr auto kArchive = "test-battle";
constexpr QPointF kAboveThePlayLine(270, 380);

// The merge is shallow: a given key replaces the default value whole. An enemy that gives its own
// "ActionsQueue" loses the default queue rather than adding to it.
QJsonObject Merged(const QString& defaults, const QString& fields) {
    QJsonObject merged = ParseJson(defaults.toUtf8(), "defaults").toObject();
    const QJsonObject given = ParseJson(fields.toUtf8(), fields).toObject();
    for (const QString& key : given.keys()) merged[key] = given[key];
    return merged;
}

bool IsWrittenInPlace(const QString& text) {
    return text.trimmed().startsWith('{') || text.trimmed().startsWith('[');
}

// It borrows the texts of the shipped card with its id.
QJsonObject CardAsset(const QString& text, int id) {
    const bool isSteps = text.trimmed().startsWith('[');
    // A list of steps brings no fields of its own, so such a card starts from the bare defaults.
    QJsonObject card =
        Merged(R"({"type": "CardConfig", "CardType": "Red", "Image": "ui/icons/sword"})", isSteps ? "{}" : text);
    if (!card.contains("CardId")) card["CardId"] = id;
    // The discard step goes last, after the written ones, so "[]" becomes a card whose only step
    // is the discard. A card given by its fields gets no such step added.
    if (isSteps) card["CardBehaviour"] = ParseJson(text.toUtf8(), text).toArray() << "@cards/steps/discard";
    return card;
}

QJsonObject EnemyAsset(const QString& fields) {
    return Merged(R"({"type": "EnemyConfig", "StartingHP": 100, "EnemyAnimator": "enemy/animated-body/world-1/dewlop",
        "sizeClass": "Small", "AttackSound": "SlimeAttack", "DeathSound": "SlimeDeath",
        "ActionsQueue": [{"Intention": {"type": "EnemyActionIntention", "MainImage": "ui/icons/clock"}, "Behaviours": [{"type": "EmptyBehaviour"}]}]})",
                  fields);
}

// The setup's own assets can replace "world" and "tier", which are mere defaults here. The stages,
// the written cards and enemies and "fight" are assigned after the merge, so under those names the
// generated asset wins.
void ProvideWorld(const BattleSetup& setup, const QStringList& deck) {
    QJsonObject assets = Merged(R"({
        "world": {"type": "WorldProgressionConfig", "bundlePath": "test-battle", "RewardPool": "core", "Stages": [
            {"Fight": "first", "WinRate": 90}, {"Fight": "second", "WinRate": 80}, {"Fight": "last", "WinRate": 70}]},
        "tier": {"type": "EncounterTierConfig", "TierBackground": "run/backgrounds/world-1/sunlit_glade"}})",
                                setup.assets);
    for (const char* stage : {"first", "second", "last"}) {
        assets[stage] = QJsonObject{{"type", "EncounterStageConfig"}, {"encounterPool", QJsonArray{"@fight"}}};
    }
    for (int index = 0; index < deck.size(); ++index) {
        // The name keeps the card's place in the deck, because Start looks it up by the same
        // index. Ids run from 1 to 8 and then repeat: index 7 gets 8, index 8 gets 1 again.
        if (IsWrittenInPlace(deck[index]))
            assets["card" + QString::number(index)] = CardAsset(deck[index], index % 8 + 1);
    }

    QJsonArray enemies;
    for (const QString& enemy : setup.enemies) {
        // The number is the enemy's position among all of them, shipped ones included: "{}",
        // "@archive/name", "{}" yields the assets enemy0 and enemy2.
        const QString name = "enemy" + QString::number(enemies.size());
        if (IsWrittenInPlace(enemy)) assets[name] = EnemyAsset(enemy);
        enemies << (IsWrittenInPlace(enemy) ? '@' + name : enemy);
    }
    QJsonObject fight = Merged(
        R"({"type": "EncounterConfig", "Tier": "@tier", "MyBGM": "BGMWorld1Song1", "rewardedSoftCurrencyKFactor": 10})",
        setup.encounter);
    // Set after the merge, so an "Enemies" field in the setup's encounter has no effect; the list
    // comes from setup.enemies alone.
    fight["Enemies"] = enemies;
    assets["fight"] = fight;
    ProvideAssets(kArchive, JsonText(assets).toUtf8());
}

}  // namespace

// Tries the owners in this order and returns the first hit, so a name that two of them share
// resolves to the earlier one.
Ref<CardConfig> BattleHarness::LoadShippedCard(const QString& name) {
    for (const char* owner : {"swordsman", "witch", "neutral"}) {
        if (auto card = Await(CardTools::LoadCard(QString("cards/config/") + owner, name))) return card;
    }
    return nullptr;
}

void BattleHarness::Start(const BattleSetup& setup) {
    // A copy, since it is padded: three cards with a deckSize of 8 gain five "[]" fillers. A deck
    // that is already longer is not cut.
    QStringList deck = setup.deck;
    while (deck.size() < setup.deckSize) deck << "[]";
    ProvideWorld(setup, deck);
    // Steps, cards and enemies that a test writes have no texts of their own.
    IgnoreErrors("(behaviour_card|card)_\\d+_(tooltip|title|description)");
    IgnoreErrors("Key enemy\\d+ was not found");
    InstallDownloads();
    Boot();
    MarkAllTutorialsSeen();

    const auto progression = Get<IProgressionManager>();
    // The character is unlocked before it is selected, and both steps are skipped when it is
    // already the selected one.
    if (setup.hero != progression->GetSelectedCharacter()) {
        Await(progression->UnlockCharacter(setup.hero));
        Await(progression->SetSelectedCharacter(setup.hero));
    }
    // Fetched after the selection, so that the edits below land on the chosen hero. Maximum mana
    // is set one lower than asked: a setup of 4 stores 3, which the start of the battle raises to
    // 4.
    const Ref<CharacterConfig> hero = Await(Get<IPlayerInfoService>()->GetSelectedCharacterConfig());
    hero->BaseAttack = setup.attack;
    hero->BaseDefense = setup.defense;
    hero->BaseHP = setup.hp;
    // Every battle begins by raising the maximum by one.
    if (auto* witch = dynamic_cast<ManaBasedCharacterConfig*>(hero.get())) witch->InitialMaxMana = setup.mana - 1;
    hero->startingDeck.clear();
    for (int index = 0; index < deck.size(); ++index) {
        hero->startingDeck.push_back(IsWrittenInPlace(deck[index]) ? BundleResources::LoadAsset<CardConfig>(
                                                                         kArchive, "card" + QString::number(index))
                                                                   : LoadShippedCard(deck[index]));
        // An unknown card name stops the test here, with the name in the message, instead of
        // leaving a null in the deck.
        if (!hero->startingDeck.back()) throw Error("Cannot load the card " + deck[index]);
    }
    for (const auto& counter : Get<IAdventurePointsTrackerService>()->AdventurePointsConfigs()) {
        // Leaves a single entry of 1 when the first win should pay, and an empty list otherwise.
        counter->OnboardingAmount.assign(setup.paysFirstWin ? 1 : 0, 1);
    }
    // Comes after the hero's values are set, so the callback sees them and may still change them.
    if (setup.prepare) setup.prepare();

    StartNewAdventure(1, BundleResources::LoadAsset<WorldProgressionConfig>(kArchive, "world"),
                      CombatModeType::Standard);
    RunUntil([] { return GameServices::GetService<ICombatTriggerService>() != nullptr; }, "the battle screen");
    // The callback outlives this method, so it holds its own copy of the deck's order; the
    // subscription is tied to the member listening_.
    Get<ICombatTriggerService>()->OnMoment.Subscribe(
        listening_, [this, order = hero->startingDeck](TriggerExecutionMoment moment) {
            moments_.push_back(moment);
            if (moment != TriggerExecutionMoment::StartOfCombat) return;
            // Undoes the shuffle.
            CardList& pile = dynamic_cast<CombatInitializer&>(*Get<ICombatInitializer>()).deckHolder->Deck->Cards;
            // Ranks each card by where its config stands in the deck as it was written. A config
            // that is not in that list ranks behind all the others, and cards of equal rank keep
            // their relative order.
            std::ranges::stable_sort(pile, {}, [&](const Ref<Card>& card) {
                return std::ranges::find(order, card->Config) - order.begin();
            });
        });
    RunUntil([this] { return !moments_.empty(); }, "the battle to begin");
    Settle();
}

void BattleHarness::RestartAt(const QString& encounter) {
    if (IsOver()) {
        const auto flow = Get<IScreenFlowController>();
        RunUntil([&] { return flow->GetPopupCount() > 0; }, "the battle's last popup");
        Advance(1);
        Await(flow->PopTopPopup());
    }
    // A pool of one entry leaves the first stage no other fight to pick. It has to be replaced
    // before RetryCombat begins the battle again.
    BundleResources::LoadAsset<EncounterStageConfig>(kArchive, "first")->encounterPool = {
        Archives::Load<EncounterConfig>(encounter)};
    Await(Get<ICombatInitializer>()->RetryCombat());
    // Settle alone would not do here, because it also accepts a battle that is over and could
    // return before the new one has begun.
    RunUntil(CanAct, "the battle to begin");
    Settle();
}

void BattleHarness::CrowdEveryEnemy() {
    for (const auto& enemy : Get<IEnemyManager>()->GetEnemiesList()) {
        for (const SpecialStatus status : {SpecialStatus::Poison, SpecialStatus::Weak, SpecialStatus::Bleed}) {
            Await(Get<IEnemyManager>()->ActivateStatusOnEnemy(status, 3, 0, enemy.get()));
        }
        enemy->Enemy->GainArmor(15);
    }
    Advance(6);
}

// Polled while the battle is still loading, so the card manager is tested before anything is asked
// of it. With no action points left the cards need not be interactive, as the turn can still be
// ended. A card still being played counts as busy, which keeps Settle waiting after ReleaseCard.
bool BattleHarness::CanAct() {
    const auto director = GameServices::GetService<ICombatInitializer>();
    const auto cards = GameServices::GetService<ICardManager>();
    return cards && director->IsCombatActive() && director->IsPlayerTurn() && PauseGraphics::CanPause &&
           (cards->CanInteract() || ActionPoints() < 1) && !IsPlayingACard(*cards) &&
           !Get<CombatPlayerCharacter>()->IsDead();
}

// Also true when there is no combat initializer at all, and so before a battle exists.
bool BattleHarness::IsOver() {
    const auto director = GameServices::GetService<ICombatInitializer>();
    return !director || !director->IsCombatActive();
}

void BattleHarness::Settle() {
    // Blows that nothing waits for, such as thorns, land a moment after the move that caused them.
    constexpr int kQuietFrames = 90;
    // Kept across the polls of isQuiet, and set back to 0 by a single busy one. The wait ends on
    // the 91st quiet poll in a row; a busy poll after 60 quiet ones starts the count afresh.
    int quietFrames = 0;
    const auto isQuiet = [&] {
        // Cards that join a pile stay on show until the screen is touched.
        if (Diagnostics::Read("touch_keys").toArray().contains("showing an added card")) TapAt({270, 130});
        return (quietFrames = CanAct() || IsOver() ? quietFrames + 1 : 0) > kQuietFrames;
    };
    RunUntil(isQuiet, "the player's turn");
}

void BattleHarness::ReleaseCard(int slot) {
    const Ref<CardCombatGraphics> card = CardIn(slot);
    if (!card) throw Error(QString("There is no card in slot %1").arg(slot));
    Drag(card.get(), kAboveThePlayLine);
}

void BattleHarness::Play(int slot) {
    ReleaseCard(slot);
    Settle();
}

void BattleHarness::EndTurn() {
    PressEndTurn();
    Settle();
}

Ref<CardCombatGraphics> BattleHarness::CardIn(int slot) {
    // Cards are matched by the slot object they sit in, not by their index in the hand, which may
    // hold null entries.
    const CardSlotGraphics* place = dynamic_cast<CombatInitializer&>(*Get<ICombatInitializer>()).cardSlots.at(slot);
    for (const Ref<CardCombatGraphics>& card : Get<ICardManager>()->GetHand()) {
        if (card && card->CardSlot == place) return card;
    }
    return nullptr;
}

Ref<EnemyGraphics> BattleHarness::EnemyAt(int index) {
    // The index refers to the list as it is now: once the first of three enemies is gone, index 0
    // is the former second.
    return Get<IEnemyManager>()->GetEnemiesList().at(index);
}

int BattleHarness::EnemyCount() {
    return static_cast<int>(Get<IEnemyManager>()->GetEnemiesList().size());
}

int BattleHarness::EnemyHp(int index) {
    return EnemyAt(index)->Enemy->CurrentHP;
}

int BattleHarness::EnemyArmor(int index) {
    return EnemyAt(index)->Enemy->Armor;
}

int BattleHarness::HeroHp() {
    return Get<CombatPlayerCharacter>()->CurrentHP;
}

int BattleHarness::HeroArmor() {
    return Get<CombatPlayerCharacter>()->Armor;
}

int BattleHarness::ActionPoints() {
    return Get<IActionCounter>()->ActionPoints();
}

int BattleHarness::Mana() {
    return ManaResource::OfHero()->CurrentMana();
}

void CollectUpToTheWinReward(Harness& game) {
    // The check itself taps the collect button whenever it can be tapped, so it copes with no
    // payout, one or several before the popup shows.
    const auto isUp = [&] {
        if (game.CanTap("collectRewards")) game.Tap("collectRewards");
        return game.Find("WinRewardPopup") != nullptr;
    };
    game.RunUntil(isUp, "the win reward");
}

}  // namespace vellmoor
