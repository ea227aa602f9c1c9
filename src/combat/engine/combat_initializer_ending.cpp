#include "combat/enemies/views/speech_service.h"
#include "combat/engine/combat_constants.h"
#include "combat/engine/combat_initializer.h"
#include "combat/engine/combat_scene_parts.h"
#include "combat/engine/conditions.h"
#include "combat/engine/i_combat_mode_service.h"
#include "combat/pause/pause_graphics.h"
#include "combat/presentation/i_screen_effects_service.h"
#include "core/constants/game_constants.h"
#include "core/logging/i_logger.h"
#include "economy/credits.h"
#include "heroes/hero_analytics_event_logger.h"
#include "offers/ads/i_ads_service.h"
#include "offers/i_piggy_bank_service.h"
#include "quests/i_feature_unlock_service.h"
#include "run/adventure_points/i_adventure_points_tracker_service.h"
#include "run/i_encounter_tries_service.h"
#include "run/popups/end_run_rewards_screen_graphics.h"
#include "run/popups/popup_last_breath_graphics.h"
#include "run/popups/popup_win_reward_graphics.h"
#include "run/run_events.h"
#include "storage/i_cloud_save_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

constexpr int kUploadDelaySeconds = 4;

Ref<IProgressionManager> Progression() {
    return Get<IProgressionManager>();
}

// The log shows how far the settling of a win has come, should a player ever report it stuck.
void Trace(const QString& step) {
    LogInfo("Win End Cycle", step);
}

// What a won battle pays follows the run and the best worlds as they were when it was won: settling the win moves the
// run on, and the last battle of a world raises the hero's best world.
struct BattlePay {
    int world = 0;
    Ref<EncounterConfig> encounter;
    int bestWorld = 0;
    int swordsmanBestWorld = 0;
};

Task<BattlePay> ReadBattlePay() {
    const auto progression = Progression();
    BattlePay pay{.world = progression->GetRunProgression(CombatModeType::Standard).CurrentRunWorld};
    pay.encounter = co_await progression->GetCurrentEncounterConfig();
    pay.bestWorld = (co_await progression->GetCharacterRunHighscore(progression->GetSelectedCharacter())).ReachedWorld;
    pay.swordsmanBestWorld = (co_await progression->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld;
    co_return pay;
}

Task<> UpdateAdventurePoints(const BattlePay& pay, std::function<void()> alongside) {
    return Get<IAdventurePointsTrackerService>()->UpdatePoints(
        pay.world, pay.bestWorld, Progression()->GetSelectedCharacter(), pay.encounter, std::move(alongside));
}

// What the win adds to the piggy bank, to be written with the win; nothing while the bank is locked.
Task<std::function<void()>> ReadPiggyPoints(BattlePay pay) {
    const auto piggyBank = Get<IPiggyBankService>();
    if (!piggyBank->IsPiggyBankUnlocked(pay.swordsmanBestWorld)) co_return [] {};
    co_return co_await piggyBank->ReadPiggyPointsOfAWonBattle();
}

Task<> AfterWinLastEncounterProcedures() {
    const RunTally tally;
    co_await HeroAnalyticsEventLogger::SetLastWorldUnlockedUserProperty(Progression()->GetSelectedCharacter());
    Trace("ExecuteAfterRunProcedures");
    co_await Get<ICombatModeService>()->ExecuteAfterRunProcedures();
    Trace("ResetCurrentProgressionPersistence");
    // The cleared run is written with what the win pays, so that a kill before that write finds the boss still to beat.
    co_await Progression()->ResetCurrentProgressionPersistence(false);
    Trace("AfterEncounterProcedures");
    co_await Get<ICombatModeService>()->ExecuteAfterEncounterProcedures();
    Trace("LogRunEndedEvent");
    CombatAnalyticsEventLogger::LogRunEndedEvents(RunEndedStatus::Won, tally);
    co_await FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd();
}

Task<> AfterWinEncounterProcedures() {
    Trace("ResetCurrentEncounterVariationIndex");
    co_await Progression()->ResetCurrentEncounterVariationIndex();
    Trace("ResetCardDrawRngSeed");
    Progression()->ResetCardDrawRngSeed();
    Trace("IncrementCurrentStage");
    co_await Progression()->IncrementCurrentStage();
    Trace("DrawEncounterOptions");
    co_await Progression()->DrawEncounterOptions();
    Trace("AfterEncounterProcedures");
    co_await Get<ICombatModeService>()->ExecuteAfterEncounterProcedures();
}

// Moves the run on past the won battle and saves it, together with the coins that the battle pays, the card pack that
// it earns, its piggy bank points and its adventure points with what they pay: a popup may come before the win's own,
// and quitting on it must lose none of them, nor bring the paid battle back; quitting before that one write finds the
// battle still to be won, and none of them paid.
Task<PopupWinRewardGraphics::Paid> SettleWin(bool isLastEncounter, Ref<EncounterConfig> wonEncounter,
                                             int wonBattleIndex, BattlePay pay, Owner owner) {
    co_await (isLastEncounter ? AfterWinLastEncounterProcedures() : AfterWinEncounterProcedures());
    const std::function<void()> addPiggyPoints = co_await ReadPiggyPoints(pay);
    Task<> saved;
    PopupWinRewardGraphics::Paid paid;
    co_await UpdateAdventurePoints(pay, [&] {
        paid = PopupWinRewardGraphics::PayVictory(*wonEncounter, wonBattleIndex, std::move(owner));
        addPiggyPoints();
        saved = Progression()->UpdateCurrentModeProgressionDaoFromCache();
    });
    co_await UntilEnded(std::move(saved));
    co_return paid;
}

Task<> WinCycle(BattlePay pay, Owner battle) {
    Trace("WinCycle");
    const Ref<EncounterConfig> wonEncounter = co_await Progression()->GetCurrentOrDefaultEncounterConfig();
    const int wonBattleIndex = Progression()->GetBattleIndex();
    if (Progression()->GetCurrentCombatMode() == CombatModeType::Standard &&
        co_await Progression()->IsInHighScoreBattle()) {
        co_await SendAnalytics<AnalyticsEventWorldRecord>();
    }
    Trace("IsAtLastEncounter");
    const PopupWinRewardGraphics::Paid paid =
        co_await SettleWin(Progression()->IsAtLastEncounter(), wonEncounter, wonBattleIndex, pay, std::move(battle));
    Trace("PopupWinRewardGraphics.Open");
    co_await PopupWinRewardGraphics::Open(wonEncounter, wonBattleIndex, paid);
}

Task<> OnRunDefeat(RunEndedStatus status) {
    CombatAnalyticsEventLogger::LogRunEndedEvents(status);
    EndRunRewardsScreenGraphics::Open(false, Progression()->IsAtLastEncounter());
    return FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd();
}

}  // namespace

void CombatInitializer::StopCoroutinesOnEndOfCombat() {
    opening_.Stop();
    using enum CoroutineFlag;
    for (const CoroutineFlag flag : {Combo, Card, ActionCounter, EnemyTelling, PlayCards, Turn}) StopCoroutine(flag);
}

Routine CombatInitializer::EndCombatProcedure(bool isWin) {
    // A dead hero wins nothing. If he is revived and no enemy is left, the revive reports the win again.
    if (!isCombatActive_ || (isWin && combatPlayerCharacter_->IsDead())) co_return;
    PauseGraphics::CanPause = false;
    StopCoroutinesOnEndOfCombat();
    Get<ISpeechService>()->ResetSpokenSpeech();
    isCombatActive_ = false;
    cardManager_->SetInteraction(false);
    cardManager_->TryToDestroyDiscardedCards();

    if (isWin) {
        co_await CallTriggerEvents(TriggerExecutionMoment::OnCombatWin);
        co_await cardManager_->RemoveTemporaryCards();
    } else {
        // A revived hero may be dead again by the end of the moment. That death brings its own ending.
        const int revivesBefore = revives_;
        co_await CallTriggerEvents(TriggerExecutionMoment::OnDeath);
        if (revives_ != revivesBefore) co_return;
    }
    GameConstants::System::Cleanup();
    co_await NextFrame();
    co_await EndCombat(isWin);
}

Task<> CombatInitializer::EndCombat(bool isWin) {
    co_await SendAnalytics<AnalyticsEventBattleEnded>(isWin);
    if (IsDestroyed()) co_return;
    Get<IScreenEffectsService>()->DisposeAllEffects();
    ToggleGameArea(false);
    if (isWin) {
        Trace("EndCombatWonLogic");
        co_await EndCombatWonLogic();
    } else {
        EndCombatLostLogic();
    }
    Progression()->UpdateCurrentModeProgressionDaoFromCache();
}

Task<> CombatInitializer::EndCombatWonLogic() {
    Trace("IncrementTotalWonBattlesAmount");
    Progression()->IncrementTotalWonBattlesAmount();
    Trace("Mark Encounter as Beaten");
    Get<IEncounterTriesService>()->TryToMarkCurrentEncounterAsBeaten();
    Trace("UpdateLastBreathCount");
    UpdateLastBreathCount(*Progression(), lastBreathCount_);
    Trace("UpdateCurrentPlayerHP");
    Progression()->UpdateCurrentPlayerHp(playerAvatar->GetPlayerHp());
    Trace("SaveResource");
    if (const auto resource = combatPlayerCharacter_->ExclusiveResource) resource->SaveResource();
    co_await WinCycle(co_await ReadBattlePay(), this);
}

Task<> CombatInitializer::EndCombatLostLogic() {
    loadingObject->setVisible(true);
    const bool hasGift = CreditAuthentication::HasGiftOfPerseverance();
    const bool hasAvailableAd = co_await Get<IAdsService>()->HasRewardedVideo();
    loadingObject->setVisible(false);

    if ((hasAvailableAd || hasGift) && lastBreathCount_ < CombatConstants::LastBreathMaxCount) {
        ++lastBreathCount_;  // The offer uses it up, whatever the player answers.
        co_await PopupLastBreathGraphics::Open(Progression()->IsAtLastEncounter());
    } else {
        co_await OnRunDefeat(RunEndedStatus::Lost);
    }
}

void CombatInitializer::ExecuteLastBreath() {
    Start(ReviveCharacter(CombatConstants::LastBreathHealthRegen));
}

Routine CombatInitializer::ReviveCharacter(double healPercentage) {
    CombatPlayerCharacter& hero = *combatPlayerCharacter_;
    ++revives_;
    actionCounter->ResetActionPoints();
    hero.ResetCharacterTurn(playerStatus);
    ToggleGameArea(true);
    playerStatus->ResetStatus();
    comboManager_->ResetComboCoolDown();
    co_await PostEnemyTurnProcedure();
    if (hero.ExclusiveResource) co_await hero.ExclusiveResource->OnRevive();

    playerTurn_ = true;
    hero.ApplyHeal(static_cast<int>(std::ceil(healPercentage * hero.TotalHP)));
    playerAvatar->CheckForStatusUpdate(playerStatus);
    playerAvatar->RevivePlayer();
    isCombatActive_ = true;
    if (!enemyManager_->CheckForAliveEnemies()) {
        enemyManager_->TriggerEndCombat();
        co_return;
    }
    PauseGraphics::CanPause = true;
    co_await RefillHand();
    co_await UnlockPlayerTurn();
}

Task<> CombatInitializer::GiveRunUp() {
    PauseGraphics::CanPause = false;
    // Nothing may go on to end the battle a second time behind the end-of-run screen.
    const bool wasActive = std::exchange(isCombatActive_, false);
    StopCoroutinesOnEndOfCombat();
    cardManager_->SetInteraction(false);
    if (wasActive) co_await SendAnalytics<AnalyticsEventBattleEnded>(false);
    co_await HeroAnalyticsEventLogger::SetLastWorldUnlockedUserProperty(Progression()->GetSelectedCharacter());
    co_await OnRunDefeat(RunEndedStatus::GaveUp);
}

Task<> CombatInitializer::RetryCombat() {
    entry_ = Entry::NewRun;
    StopCoroutinesOnEndOfCombat();
    Get<ICloudSaveService>()->UploadLocalSave(kUploadDelaySeconds);
    co_await Progression()->StartProgression();
    co_await Get<IScreenFlowController>()->ReloadScreen();
    RaiseRunStartObjectives();
}

Task<> CombatInitializer::NextCombat() {
    enemyManager_->KillEverybody();
    ToggleGameArea(false);
    LogInfo("Navigation Cycle", "DrawEncounterOptions");
    navigation->DecideNextEncounter(co_await Progression()->DrawEncounterOptions());
}

Task<> CombatInitializer::NextCombat(Ref<EncounterConfig> config) {
    ToggleGameArea(true);
    playerStatus->ResetStatus();
    combatPlayerCharacter_->ResetCharacterTurn(playerStatus);

    Get<IConditionService>()->ResetConditions();
    enemyManager_->LoadEnemies(*config);
    comboManager_->ResetComboCounter(false);
    actionCounter->ResetActionPoints();
    enemyManager_->ResetArmor();
    playerAvatar->CheckForStatusUpdate(playerStatus);
    co_await ShowBackground();

    const BattlePiles piles = SetupPlayerDeck();
    co_await cardManager_->ResetCards(piles.draw, piles.discard);
    opening_ = Start(BeginCombat());
}

}  // namespace vellmoor
