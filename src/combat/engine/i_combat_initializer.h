#pragma once

#include "combat/engine/combat_mode_type.h"
#include "core/async/coroutine_manager.h"
#include "platform/async/task.h"

class QQuickItem;

namespace vellmoor {

class Card;
class CardCombatGraphics;
class CombatTooltipGraphics;
class Deck;
class EnemyGraphics;
class TooltipGraphics;
enum class EnemyDirection : int;
struct EncounterConfig;
struct EnemyConfig;
struct WorldProgressionConfig;

NAMED_ENUM(RunEndedStatus, Lost, Won, GaveUp);

struct BattlePiles {
    Ref<Deck> draw;
    Ref<Deck> discard;
};

// The director of the battle screen, as cards, enemies, popups and the run's map reach it. One screen serves a whole
// run. This interface is no Service, because the director is a view; it is registered and fetched like one.
class ICombatInitializer {
public:
    virtual ~ICombatInitializer() = default;

    virtual bool IsCombatActive() const = 0;
    virtual bool IsPlayerTurn() const = 0;
    // The player's turn, from 1.
    virtual int Turns() const = 0;
    virtual int LastBreathCount() const = 0;

    virtual Ref<CardCombatGraphics> InstantiateCard(QQuickItem* parent, Ref<Card> card, QQuickItem* cardContainer,
                                                    TooltipGraphics* tooltip) = 0;
    // Null for a position that has no slot.
    virtual Ref<EnemyGraphics> InstantiateEnemy(Ref<EnemyConfig> enemy, EnemyDirection slotPosition, int enemyId) = 0;
    // A copy of the run deck and an empty discard pile, both shown in the pile views.
    virtual BattlePiles SetupPlayerDeck() = 0;
    virtual CombatTooltipGraphics* GetCombatTooltipGraphics() const = 0;

    virtual void PlayCard(CardCombatGraphics* card) = 0;
    virtual void SetButtonInteraction(bool isActive) = 0;
    virtual void ActivateReadyButtonCallForAttention() = 0;
    // A card was pressed while the hand takes none: the end-turn button's "Wait" says why.
    virtual void AnswerRefusedCard() = 0;
    // Stops the card being played and the end of the turn.
    virtual void StopCombatRoutines() = 0;
    // Lasts as long as the battle screen: the battle's routines on the routine host end with it.
    virtual Owner Battle() const = 0;

    virtual Routine EndCombatProcedure(bool isWin) = 0;
    virtual void ExecuteLastBreath() = 0;
    virtual Routine ReviveCharacter(double healPercentage) = 0;
    virtual Task<> GiveRunUp() = 0;
    virtual Task<> RetryCombat() = 0;
    // Leaves the won battle for the path choice.
    virtual Task<> NextCombat() = 0;
    // Sets the chosen fight up in place.
    virtual Task<> NextCombat(Ref<EncounterConfig> config) = 0;
};

// The two ways into a run, through the battle screen. `worldId` counts from 1.
Task<> StartNewAdventure(int worldId, Ref<WorldProgressionConfig> world, CombatModeType mode);
// The caller first sets the stage: the saved one to resume a battle, the one before it to resume a path choice.
Task<> ContinueAdventure();

// A routine of the battle on the routine host: filed under its group, which the battle stops when it ends, and owned
// by the battle screen, so that leaving the screen stops whatever is left of it.
RoutineHandle StartBattleCoroutine(CoroutineFlag flag, Routine routine, std::function<void()> interruptAction = {});
Routine RunBattleCoroutines(CoroutineFlag flag, std::vector<Routine> routines, bool parallel);

}  // namespace vellmoor
