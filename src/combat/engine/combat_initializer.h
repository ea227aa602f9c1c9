#pragma once

#include "combat/engine/battle_scope.h"
#include "combat/engine/i_combat_initializer.h"
#include "platform/scene/view.h"

Q_MOC_INCLUDE("combat/engine/combat_scene_parts.h")

namespace vellmoor {

struct BattleOfTheRun;
enum class EventType : int;

class ActionCounterGraphics;
class AdventureNavigationGraphics;
class BlackoutGraphics;
class Button;
class CardPlayAreaGraphics;
class CardSlotGraphics;
class CombatPlayerCharacter;
class ComboInterfaceGraphics;
class DeckGraphics;
class EnemySlotGraphics;
class GameAreaToggleable;
class GradientGraphics;
class ICardManager;
class IComboManager;
class IEnemyManager;
class InCombatPlayerCharacterGraphics;
class Label;
class ReadyButtonGraphics;
class StatusHolderGraphics;

// The director of the battle screen. It builds the services of a battle and takes the battle from its first deal
// through the turns to its end, and then on to the next battle in the same screen.
class CombatInitializer : public View, public ICombatInitializer {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, backgroundImage)
    VIEW_REF(QQuickItem, screenEffectsHolder)
    VIEW_REF(GradientGraphics, gradientGraphics)
    VIEW_REF(BlackoutGraphics, blackout)
    VIEW_REF(QQuickItem, loadingObject)
    VIEW_REF(AdventureNavigationGraphics, navigation)
    VIEW_LIST(GameAreaToggleable, gameAreaToggleables)
    VIEW_LIST(QQuickItem, scaleResetedObjects)

    VIEW_REF(Label, stageLabel)
    VIEW_REF(Button, pauseMenuButton)
    VIEW_REF(Button, helpMenuButton)
    // The testers' card popup; hidden in a release build, which has no such popup.
    VIEW_REF(Button, cardsPopupButton)
    VIEW_REF(Button, navigationDeckButton)

    VIEW_REF(EnemySlotGraphics, leftEnemySlot)
    VIEW_REF(EnemySlotGraphics, centerEnemySlot)
    VIEW_REF(EnemySlotGraphics, rightEnemySlot)
    VIEW_REF(Button, changeFocusLeftButton)
    VIEW_REF(Button, changeFocusRightButton)
    VIEW_REF(QQmlComponent, enemyTemplate)

    VIEW_LIST(CardSlotGraphics, cardSlots)
    VIEW_REF(CardPlayAreaGraphics, cardPlayArea)
    VIEW_REF(TooltipGraphics, tooltip)
    VIEW_REF(CombatTooltipGraphics, combatTooltipGraphics)
    VIEW_REF(DeckGraphics, deckHolder)
    VIEW_REF(DeckGraphics, discardPileHolder)
    VIEW_REF(QQmlComponent, cardTemplate)

    VIEW_REF(InCombatPlayerCharacterGraphics, playerAvatar)
    VIEW_REF(StatusHolderGraphics, playerStatus)
    VIEW_REF(QQuickItem, comboHolder)
    VIEW_REF(ActionCounterGraphics, actionCounter)
    VIEW_REF(ReadyButtonGraphics, endTurnButton)

    bool IsCombatActive() const override { return isCombatActive_; }
    bool IsPlayerTurn() const override { return playerTurn_; }
    int Turns() const override { return turns_; }
    int LastBreathCount() const override { return lastBreathCount_; }

    Ref<CardCombatGraphics> InstantiateCard(QQuickItem* parent, Ref<Card> card, QQuickItem* cardContainer,
                                            TooltipGraphics* cardTooltip) override;
    Ref<EnemyGraphics> InstantiateEnemy(Ref<EnemyConfig> enemy, EnemyDirection slotPosition, int enemyId) override;
    BattlePiles SetupPlayerDeck() override;
    CombatTooltipGraphics* GetCombatTooltipGraphics() const override { return combatTooltipGraphics; }

    void PlayCard(CardCombatGraphics* card) override;
    void SetButtonInteraction(bool isActive) override;
    void ActivateReadyButtonCallForAttention() override;
    void AnswerRefusedCard() override;
    void StopCombatRoutines() override;
    Owner Battle() const override { return battleLife_; }

    Routine EndCombatProcedure(bool isWin) override;
    void ExecuteLastBreath() override;
    Routine ReviveCharacter(double healPercentage) override;
    Task<> GiveRunUp() override;
    Task<> RetryCombat() override;
    Task<> NextCombat() override;
    Task<> NextCombat(Ref<EncounterConfig> config) override;

    // The hero, the campaign's world and the battle, for the battles' tutorials.
    static BattleOfTheRun ThisBattleOfTheRun();

private:
    friend Task<> StartNewAdventure(int worldId, Ref<WorldProgressionConfig> world, CombatModeType mode);
    friend Task<> ContinueAdventure();

    // How the run was entered. It matters to the first battle only.
    enum class Entry { LaterBattle, NewRun, ContinuedFirstBattle };
    static inline Entry entry_ = Entry::LaterBattle;

    // Setting the screen up and beginning a battle: combat_initializer.cpp.
    static Task<> Open();
    static void RaiseRunStartObjectives();
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine SetUp();
    Routine InitializeCombatModules();
    Routine InitializePlayerCharacter();
    Routine StartNewRunProcedure();
    // Opens the event with which a run begins and waits until it has closed.
    Routine OpenRunStartEvent(EventType event);
    Routine BeginCombat();
    Routine CallStartTriggerEvents(Entry entry);
    static Routine PlayPreEncounterBehaviours();
    static Task<> ChangeBGMToRunBGM();
    Task<> ShowBackground();

    // Turns: combat_initializer_turns.cpp.
    void OnEndTurnButtonPressed();
    Routine EndPlayerTurn();
    Routine PostEnemyTurnProcedure();
    Routine UnlockPlayerTurn();
    Routine RefillHand();

    // The end of a battle: combat_initializer_ending.cpp.
    void StopCoroutinesOnEndOfCombat();
    Task<> EndCombat(bool isWin);
    Task<> EndCombatWonLogic();
    Task<> EndCombatLostLogic();

    // The controls: combat_initializer_controls.cpp.
    void SetupButtons();
    void PauseButton();
    static Task<> Pause();
    void ToggleGameArea(bool active);
    void ResetScale();
    void ShowStage();

    // Every service of the battle is registered through it, and goes when the screen does.
    BattleScope battle_;
    Ref<ICardManager> cardManager_;
    Ref<IEnemyManager> enemyManager_;
    Ref<IComboManager> comboManager_;
    Ref<CombatPlayerCharacter> combatPlayerCharacter_;
    Ref<ComboInterfaceGraphics> comboInterfaceSpace_;
    RoutineHandle opening_;
    // Ends as the screen goes, before its services do.
    Lifetime battleLife_{"battle"};
    bool isCombatActive_ = false;
    bool playerTurn_ = true;
    int turns_ = 0;
    // The pictures asked for before the screen was made: those of the screens before it, which nothing shows once the
    // first battle begins.
    quint64 rastersBefore_ = 0;
    int lastBreathCount_ = 0;
    int revives_ = 0;
};

}  // namespace vellmoor
