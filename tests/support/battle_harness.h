#pragma once

#include "core/constants/character.h"
#include "support/game_harness.h"

namespace vellmoor {

class CardCombatGraphics;
class EnemyGraphics;
struct CardConfig;
enum class TriggerExecutionMoment : int;

struct BattleSetup {
    Character hero = Character::Swordsman;
    // The draw pile from the top. Each card is one of
    //   a list of steps:    R"([{"type": "SomeBehaviour", "Modifier": 2}])", a red card that is discarded after them;
    //   a card's fields:    R"({"CardType": "Blue", "CardBehaviour": [...]})", taken as written;
    //   a shipped card:     "slash".
    // Cards that do nothing fill the deck up to `deckSize`.
    QStringList deck;
    int deckSize = 8;
    // Each is an enemy's fields, which default to 100 hit points and doing nothing, or "@archive/name". The first
    // stands in the centre. Those written here are the assets "@enemy0", "@enemy1" and so on.
    QStringList enemies = {"{}"};
    // More assets for those to refer to: R"({"name": {...}})". More fields of the encounter: R"({"Fight": ...})".
    QString assets = "{}";
    QString encounter = "{}";
    int attack = 6;
    int defense = 5;
    int hp = 50;
    int mana = 4;
    // Runs once the game has loaded and before the run starts, for example to put equipment on.
    std::function<void()> prepare;
    // Whether the first win opens the rewards popup, as it does for a new hero.
    bool paysFirstWin = false;
};

// Plays real battles of its own making in the real game, by pointer. The run has three stages, all the same fight.
class BattleHarness : public GameHarness {
public:
    using GameHarness::GameHarness;
    using GameHarness::Start;

    // Boots the game with every tutorial seen, and steps until the player's first turn is open.
    void Start(const BattleSetup& setup);
    // Once started: begins the run again, with the same hero and a shuffled deck, at the fight "archive/name".
    void RestartAt(const QString& encounter);
    // Gives each enemy armor and as many statuses as fit under it, so that its badges take their widest, and waits out
    // the opening speeches.
    void CrowdEveryEnemy();

    // Each of these steps until the player can act again or the battle is over. Slots count from the left, from 0.
    void Play(int slot = 0);
    void EndTurn();
    void Settle();

    // These only begin the move.
    void ReleaseCard(int slot);
    void PressEndTurn() { Tap("endTurn"); }

    static bool CanAct();
    static bool IsOver();
    // Null for an empty slot.
    static Ref<CardCombatGraphics> CardIn(int slot);
    // In the order in which they entered the battle; the dead are gone.
    static Ref<EnemyGraphics> EnemyAt(int index = 0);
    static int EnemyCount();
    static int EnemyHp(int index = 0);
    static int EnemyArmor(int index = 0);
    static int HeroHp();
    static int HeroArmor();
    static int ActionPoints();
    static int Mana();

    // The moments since the last call, from the start of the battle on.
    std::vector<TriggerExecutionMoment> TakeMoments() { return std::exchange(moments_, {}); }

    // A card of the shipped content, whichever hero owns it; null when none has it.
    Ref<CardConfig> LoadShippedCard(const QString& name);

private:
    std::vector<TriggerExecutionMoment> moments_;
    Lifetime listening_;
};

// After a won battle: takes what the adventure points pay, if they do, and steps until the win reward is up.
void CollectUpToTheWinReward(Harness& game);

}  // namespace vellmoor
