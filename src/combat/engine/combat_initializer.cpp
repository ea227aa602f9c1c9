/*
 * Takes a run into the battle screen and brings a battle up to the player's first move.
 * StartNewAdventure and ContinueAdventure note in the static entry_ how the run was entered and
 * push the screen. OnStart then runs SetUp, which builds the services, plays the run's opening
 * events and either starts BeginCombat or, when a path choice is pending, moves on from the battle
 * already fought. BeginCombat uses entry_ up, so the start-of-run triggers belong to the first
 * battle alone. OnDestroy stops what runs before it takes the services away.
 */
#include "combat/engine/combat_initializer.h"

#include "cards/deck.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/enemies/views/speech_service.h"
#include "combat/engine/combat_constants.h"
#include "combat/engine/combat_scene_parts.h"
#include "combat/engine/conditions.h"
#include "combat/engine/statistic_service.h"
#include "combat/hand/card_animation_service.h"
#include "combat/hand/card_manager.h"
#include "combat/hero/player_animator_graphics.h"
#include "combat/pause/pause_graphics.h"
#include "combat/presentation/screen_effects_service.h"
#include "combat/statuses/status_holder_graphics.h"
#include "combat/statuses/status_service.h"
#include "core/audio/bgm_sound_name.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/game_constants.h"
#include "engagement/i_survey_service.h"
#include "heroes/character_config.h"
#include "heroes/hero_analytics_event_logger.h"
#include "heroes/i_player_info_service.h"
#include "inventory/emblems/equipment_emblem_graphics.h"
#include "inventory/equipment_events.h"
#include "platform/assets/rasters.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/encounter_config.h"
#include "run/i_encounter_tries_service.h"
#include "run/map/pit_stop_service.h"
#include "run/popups/popup_choose_card_graphics.h"
#include "run/progression_config.h"
#include "run/run_events.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

Task<> StartNewAdventure(int worldId, Ref<WorldProgressionConfig> world, CombatModeType mode) {
    // Static, because the screen that will read it does not exist yet; it has to be set before
    // Open pushes that screen.
    CombatInitializer::entry_ = CombatInitializer::Entry::NewRun;
    const auto progression = Get<IProgressionManager>();
    progression->UpdateIsRunTrulyActive(true);
    progression->SetWorld(worldId, std::move(world), mode);
    co_await progression->StartProgression();
    progression->UpdateIsRunTrulyActive(true);
    CombatInitializer::RaiseRunStartObjectives();
    co_await CombatInitializer::Open();
}

Task<> ContinueAdventure() {
    // A run that is continued at its first path choice stands at stage 0 too, but has a battle behind it.
    const auto progression = Get<IProgressionManager>();
    const bool isFirstBattle = progression->GetCurrentStageIndex() == 0 && !progression->HasPendingNavigationDecision();
    // At stage 0 with no choice pending, the first battle starts over and its StartOfRun triggers
    // are called again. At stage 2, or at stage 0 with a choice pending, they are not.
    CombatInitializer::entry_ =
        isFirstBattle ? CombatInitializer::Entry::ContinuedFirstBattle : CombatInitializer::Entry::LaterBattle;
    return CombatInitializer::Open();
}

Task<> CombatInitializer::Open() {
    // Waited for before the push, because the screen's set-up reads the progression from its first
    // steps on.
    co_await Get<IProgressionManager>()->LoadWorldProgression();
    co_await Get<IScreenFlowController>()->PushScreen(Screens::CombatScene);
}

BattleOfTheRun CombatInitializer::ThisBattleOfTheRun() {
    const auto progression = Get<IProgressionManager>();
    // The world is that of the standard run, whatever mode is being played.
    return {.Hero = progression->GetSelectedCharacter(),
            .CampaignWorld = progression->GetRunProgression(CombatModeType::Standard).CurrentRunWorld,
            .Battle = progression->GetCurrentCombatIndex()};
}

void CombatInitializer::RaiseRunStartObjectives() {
    // A hero other than the witch counts towards the swordsman's objective.
    const bool isWitch = Get<IProgressionManager>()->GetSelectedCharacter() == Character::Witch;
    Get<IQuestServiceWrapper>()->RaiseEvent(isWitch ? QuestObjectiveEnum::WitchAdventure
                                                    : QuestObjectiveEnum::SwordsmanAdventure);
    Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::NewAdventure);
}

void CombatInitializer::OnCreate() {
    rastersBefore_ = Rasters::UsesSoFar();
    endTurnButton->SetState(false);
    // Stays false until the last step of BeginCombat.
    PauseGraphics::CanPause = false;
    PauseGraphics::TurnGameAcceleratorOn();
}

void CombatInitializer::OnStart() {
    Start(SetUp());
}

void CombatInitializer::OnDestroy() {
    // Routines and the battle's lifetime end first, while the services that they may still ask for
    // are registered.
    StopCoroutinesOnEndOfCombat();
    battleLife_.End();
    PauseGraphics::TurnGameAcceleratorOff();
    // Fetched before battle_.End takes it away, and checked for null because the screen can go
    // before its set-up has registered this service.
    if (const auto effects = GameServices::GetService<IScreenEffectsService>()) effects->DisposeAllEffects();
    battle_.End();
    // They hold this screen's views.
    cardManager_.reset();
    enemyManager_.reset();
    comboManager_.reset();
}

Routine CombatInitializer::SetUp() {
    const auto progression = Get<IProgressionManager>();
    // The back key has nothing to fall through to while the screen is being built.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { PauseButton(); });
    co_await InitializeCombatModules();
    co_await ChangeBGMToRunBGM();
    // Started but not waited for, so the run's opening goes on while the blackout opens. The
    // modules and the music are ready by then.
    Start(blackout->Open());
    // Only read here: BeginCombat still needs the value for its triggers, and is the one to reset
    // it.
    if (entry_ == Entry::NewRun) {
        co_await StartNewRunProcedure();
    } else if (CurrentModeRun(*progression).IsInTrainingShop) {
        // A run left in its card shop goes on there, with the pack that was paid for open.
        ToggleGameArea(false);
        co_await OpenRunStartEvent(EventType::TrainingCardStore);
        Get<IGlobalHud>()->HideAllWallets();
        ToggleGameArea(true);
    }

    // Needs the character that InitializeCombatModules has created, so it cannot move above that
    // call.
    actionCounter->Setup(combatPlayerCharacter_->InitialAP);
    battle_.Register<IActionCounter>(RefTo(actionCounter));
    SetupButtons();
    if (!progression->HasPendingNavigationDecision()) {
        // SetUp ends here while the opening goes on by itself; opening_ keeps its handle.
        opening_ = Start(BeginCombat());
        co_return;
    }
    // The battle of this stage is already behind the player, so the stage moves on before a next
    // battle is begun.
    co_await progression->IncrementCurrentStage();
    // A card pick that a won battle earned, left when the game was quit, comes first; the run goes on from it.
    if (co_await PopupChooseCardGraphics::OfferPendingPack()) co_return;
    NextCombat();
}

Routine CombatInitializer::InitializeCombatModules() {
    loadingObject->setVisible(true);
    const auto cardAnimations = std::make_shared<CardAnimationService>();
    co_await cardAnimations->Setup();
    battle_.Register<ICardAnimationService>(cardAnimations);
    battle_.Register<ICombatInitializer>(RefTo(this));
    battle_.Register<IStatusHolderGraphics>(RefTo(playerStatus));
    lastBreathCount_ = Get<IProgressionManager>()->GetLastBreathCount();
    co_await ShowBackground();
    battle_.Register<IConditionService>(std::make_shared<ConditionService>());

    const Ref<CharacterConfig> hero = co_await Get<IPlayerInfoService>()->GetSelectedCharacterConfig();
    comboManager_ = hero->GetCharacterCombo();
    comboInterfaceSpace_ = Instantiate<ComboInterfaceGraphics>(hero->comboInterfaceGraphicsReference, comboHolder);
    comboInterfaceSpace_->combatCanvas = this;
    // The manager works on the interface view and the avatar's animator, so the view is made
    // first, and the manager is registered only once it is set up.
    co_await comboManager_->Setup(comboInterfaceSpace_.get(), playerAvatar->animator);
    battle_.Register<IComboManager>(comboManager_);

    cardPlayArea->Setup();
    // After its own direction each slot gets its left and then its right neighbour, as in a ring:
    // to the left of Left comes Right, and to the right of Right comes Left.
    leftEnemySlot->Setup(EnemyDirection::Left, rightEnemySlot, centerEnemySlot);
    centerEnemySlot->Setup(EnemyDirection::Center, leftEnemySlot, rightEnemySlot);
    rightEnemySlot->Setup(EnemyDirection::Right, centerEnemySlot, leftEnemySlot);
    // Not one of the battle's own: it stays after the screen, until the next battle's set-up puts its own in place.
    GameServices::RegisterService<IStatusService>(co_await StatusService::Create());
    playerStatus->PreloadIcons();
    battle_.Register<ISpeechService>(std::make_shared<SpeechService>());
    battle_.Register<IStatisticService>(std::make_shared<StatisticService>());

    enemyManager_ = std::make_shared<EnemyManager>();
    co_await enemyManager_->Setup(changeFocusLeftButton, changeFocusRightButton, gradientGraphics);
    battle_.Register<IEnemyManager>(enemyManager_);
    battle_.Register<ICombatTriggerService>(std::make_shared<CombatTriggerService>());
    battle_.Register<IScreenEffectsService>(
        std::make_shared<ScreenEffectsService>(backgroundImage, screenEffectsHolder));

    co_await InitializePlayerCharacter();
    // Called for what it does to the two pile holders, so the returned pair is dropped. The card
    // manager is given those holders just below and has to find their piles in place.
    SetupPlayerDeck();
    cardManager_ = std::make_shared<CardManager>();
    co_await cardManager_->Setup(cardSlots, deckHolder, discardPileHolder, actionCounter, comboManager_, tooltip);
    battle_.Register<ICardManager>(cardManager_);
    battle_.Register<IPitStopService>(std::make_shared<PitStopService>());
    ShowStage();
    loadingObject->setVisible(false);
}

Routine CombatInitializer::InitializePlayerCharacter() {
    combatPlayerCharacter_ = co_await CombatPlayerCharacter::CreateInstance();
    battle_.Register<CombatPlayerCharacter>(combatPlayerCharacter_);
    co_await combatPlayerCharacter_->InitializeDeck();
    playerAvatar->Setup(combatPlayerCharacter_, playerAvatar->animator, gradientGraphics);
    battle_.Register<InCombatPlayerCharacterGraphics>(RefTo(playerAvatar));
    playerAvatar->animator->Setup(playerStatus);
}

BattlePiles CombatInitializer::SetupPlayerDeck() {
    // The draw pile is a new Deck made from the cards of the hero's deck, and the discard pile
    // starts empty. InitializeDeck has to have finished before this reads the deck.
    const BattlePiles piles{std::make_shared<Deck>(combatPlayerCharacter_->Deck->Cards), std::make_shared<Deck>()};
    deckHolder->Setup(piles.draw);
    discardPileHolder->Setup(piles.discard);
    return piles;
}

Task<> CombatInitializer::ChangeBGMToRunBGM() {
    const BGMSoundName music = co_await Get<IProgressionManager>()->GetLastTierBgm();
    co_await Get<IAudioWrapperService>()->PlayBgm(EnumName(music), true);
}

Task<> CombatInitializer::ShowBackground() {
    backgroundImage->setProperty("source", co_await Get<IProgressionManager>()->GetLastTierBackground());
}

Routine CombatInitializer::StartNewRunProcedure() {
    const auto progression = Get<IProgressionManager>();
    // Hides the slots and hand while the opening event is up; the matching call at the end shows
    // them again, so an early return between the two would leave the area hidden.
    ToggleGameArea(false);
    progression->IncrementStartedRunsAmount();
    CurrentModeRun(*progression).LeaveTrainingShop();
    co_await progression->IncrementCharacterRuns();
    progression->ResetCardDrawRngSeed();
    co_await HeroAnalyticsEventLogger::SetCumulativeRunsUserProperty(progression->GetSelectedCharacter());
    Get<ISurveyService>()->SetHasStartedARun();
    co_await progression->UpdateCurrentBattleStartingSession();
    co_await progression->UpdateCurrentRunStartingSession();
    co_await SendAnalytics<AnalyticsEventRunStarted>();
    co_await SendAnalytics<AnalyticsEventFirstEquippedRun>();

    if (!progression->HasStandardRunActive())
        co_await OpenRunStartEvent(progression->GetCurrentProgressionConfig()->EventOnRunStart);
    Get<IGlobalHud>()->HideAllWallets();
    // The run is marked active only after its opening event has closed, and the mode's stored
    // progression is updated after that.
    progression->UpdateIsRunActive(true);
    progression->UpdateCurrentModeProgressionDaoFromCache();
    ToggleGameArea(true);
}

Routine CombatInitializer::OpenRunStartEvent(EventType event) {
    const TaskSource<> closed;
    Get<IPitStopService>()->OpenRequestedEvent(event, [closed] { closed.SetResult(); });
    // The callback keeps its own handle on the source and completes it when the event closes;
    // until then this routine goes on checking.
    co_await Until([&] { return closed.IsCompleted(); });
}

Routine CombatInitializer::BeginCombat() {
    // Read and reset in one step: a next battle in this same screen finds LaterBattle. The local
    // copy carries the value across the waits below to CallStartTriggerEvents.
    const Entry entry = std::exchange(entry_, Entry::LaterBattle);
    const auto tutorials = Get<ITutorialService>();
    // Cards stay locked through the triggers, passives, tutorials and the deal, and are released
    // at the very end.
    cardManager_->SetInteraction(false);
    GameConstants::System::Cleanup();
    Get<IAudioWrapperService>()->ClearLoadedAudios();
    ResetScale();
    ShowStage();
    Get<IStatisticService>()->ResetBattleEvents();
    cardManager_->ResetCardCounter();
    co_await ChangeBGMToRunBGM();

    isCombatActive_ = true;
    turns_ = 1;
    co_await SendAnalytics<AnalyticsEventBattleStarted>();
    co_await SendAnalytics<AnalyticsEventXthBattleInWorldFirstTime>();

    comboManager_->ResetComboCoolDown();
    // The emblems are set up on their own time, and the reset and the start triggers must not run
    // before they are ready.
    co_await Until([this] { return playerAvatar->emblemGraphics->IsSetup(); });
    playerAvatar->StartOfCombatReset();
    if (tutorials->GetCombatHelpButtonTutorialKey(ThisBattleOfTheRun()) == TutorialKey::None)
        helpMenuButton->setVisible(false);
    Get<IEncounterTriesService>()->IncrementTriesForCurrentBattle();
    co_await CallStartTriggerEvents(entry);

    if (const auto resource = combatPlayerCharacter_->ExclusiveResource) {
        // The maximum is raised by 1 in each battle, and before the reset, so that the reset
        // already works with the new maximum.
        resource->IncreaseMaxResource(CombatConstants::ManaMaxIncreaseByCombatValue);
        resource->StartCombatReset();
    }
    co_await enemyManager_->CallBirthPassivesOnAllEnemies();
    co_await tutorials->TryOpenStartingCombatTutorial(ThisBattleOfTheRun());

    co_await RefillHand();
    // The hint is for a swordsman whose player has not yet seen how cards are used. It follows
    // RefillHand because it picks from the cards in hand.
    const bool knowsHowToPlay = co_await tutorials->HasSeen(TutorialKey::SwordsmanUseCards);
    if (!knowsHowToPlay && Get<IProgressionManager>()->GetSelectedCharacter() == Character::Swordsman) {
        cardManager_->MakeARandomCardOnHandToBeNoticed();
    }
    co_await StartBattleCoroutine(CoroutineFlag::PreEncounterBehaviours, PlayPreEncounterBehaviours());

    // The screen before it has gone by now: the pictures that it drew and nothing shows any more would otherwise be
    // held beside the battle's own at its peak.
    Rasters::LetGoUnusedSince(rastersBefore_);
    // Last, so that neither a card nor a pause can cut into the opening.
    cardManager_->SetInteraction(true);
    PauseGraphics::CanPause = true;
}

Routine CombatInitializer::CallStartTriggerEvents(Entry entry) {
    using enum TriggerExecutionMoment;
    // A new run calls all four moments in this order. A continued first battle leaves out
    // StartOfRunExceptContinue, and a later battle calls just StartOfCombat and
    // OnStartOfPlayerTurn.
    if (entry != Entry::LaterBattle) co_await CallTriggerEvents(StartOfRun);
    if (entry == Entry::NewRun) co_await CallTriggerEvents(StartOfRunExceptContinue);
    co_await CallTriggerEvents(StartOfCombat);
    co_await CallTriggerEvents(OnStartOfPlayerTurn);
}

Routine CombatInitializer::PlayPreEncounterBehaviours() {
    const Ref<EncounterConfig> encounter = co_await Get<IProgressionManager>()->GetCurrentEncounterConfig();
    co_await encounter->PlayEncounterBehaviours();
}

REGISTER_QML_TYPES(CombatInitializer);

}  // namespace vellmoor
