/*
 * Shows the result of an ended run and then takes the player out of it. Open stores the outcome in
 * the popup, the labels and badge are filled before the opening animation, and the loot icons
 * follow one by one. Closing hands over to LeaveRun, which gets a copy of the outcome and uses
 * nothing of the popup. The labels come from the current run, so they have to be read before
 * LeaveRun resets it.
 */
#include "run/popups/end_run_rewards_screen_graphics.h"

#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "economy/rewards/generic_reward_templates_library.h"
#include "heroes/hero_analytics_event_logger.h"
#include "platform/async/time.h"
#include "platform/text/format.h"
#include "platform/text/label.h"
#include "run/i_progression_manager.h"
#include "run/popups/run_popup_parts.h"
#include "run/run_choice_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"
#include "ui/widgets/hud_widgets.h"

namespace vellmoor {

namespace {

// Only the campaign keeps a record.
Task<bool> IsHighScore() {
    const auto progression = Get<IProgressionManager>();
    if (progression->GetCurrentCombatMode() != CombatModeType::Standard) co_return false;
    const RunHighscore best = co_await progression->GetCharacterRunHighscore(progression->GetSelectedCharacter());
    if (best.ReachedStage < 0) co_return true;  // The run has just opened a new world.
    // A tie counts, since both comparisons accept equality. With a best of world 3 whose last won
    // stage maps to battle 5, a run in world 3 at combat index 5 returns true, and at index 4
    // false.
    co_return GetCurrentRunWorld(*progression) >= best.ReachedWorld &&
        progression->GetBattleIndexForStage(best.LastWonStage()) <= progression->GetCurrentCombatIndex();
}

// A task, since the next screen destroys the popup before it ends.
Task<> LeaveRun(bool isVictory) {
    const TouchBlockedScope blocked("leaving the run");
    const auto progression = Get<IProgressionManager>();
    SendAnalytics<AnalyticsEventEndRunClosed>();
    co_await HeroAnalyticsEventLogger::SetLastWorldUnlockedUserProperty(progression->GetSelectedCharacter());
    if (!isVictory) co_await CountDefeatInLastWorld();
    progression->UpdateIsRunTrulyActive(false);
    // Awaited so that the reset is done before the mode screen opens. The defeat is counted ahead
    // of it, while the run's data still stand.
    co_await progression->ResetCurrentProgressionPersistence();
    co_await OpenModeScreen(co_await progression->HasWorldToUnlock());
    UploadSaveSoon();
}

}  // namespace

Task<> EndRunRewardsScreenGraphics::Open(bool isVictory, bool isAtBoss) {
    SendAnalytics<AnalyticsEventEndRunOpened>();
    return Push<EndRunRewardsScreenGraphics>(Screens::EndRunRewardsPopup, [=](auto& popup) {
        popup.isVictory_ = isVictory;
        popup.isAtBoss_ = isAtBoss;
        // Assigning a MEMBER property from C++ emits nothing, so without this signal bindings on
        // isVictory would keep the old value.
        Q_EMIT popup.outcomeChanged();
    });
}

Routine EndRunRewardsScreenGraphics::BeforeOpeningAnimation() {
    const auto progression = Get<IProgressionManager>();
    Time::SetScale(1);
    EncounterProgressTextSetter::SetCurrentRunProgressText(progressText, -1, -1, isVictory_);
    // A reference, read only before the co_await below: the progression may change while the
    // routine is suspended.
    const ProgressionDao& run = progression->GetRunProgression(progression->GetCurrentCombatMode());
    if (progression->GetCurrentCombatMode() == CombatModeType::ChaosChallenge) {
        // The id is built from a zero-based index: world 3 passes 2 here, while the campaign label
        // takes the 3 itself.
        worldNumberText->SetKey("end_run_challenge", FormatWorldIndexToId(run.CurrentRunWorld - 1));
    } else {
        worldNumberText->SetKey("end_run_world", run.CurrentRunWorld);
    }
    worldNameText->SetKey(run.PlaceNameKey());
    // Started, not awaited, so a slow win rate does not hold up the high score check.
    Start(ShowWinRate());
    highScoreBadge->setVisible(co_await IsHighScore());
}

Routine EndRunRewardsScreenGraphics::ShowWinRate() {
    const float rate = co_await Get<IProgressionManager>()->GetCurrentEncounterPlayersWinRate(isVictory_, isAtBoss_);
    playerWinRateNumberText->SetText(Format("{0}%", rate));
}

void EndRunRewardsScreenGraphics::CloseablePopupAfterOpeningSetup() {
    if (isVictory_) PlaySfx(SoundNames::VICTORYFANFARE);
    SoundConstants::PlayUIBGM(true);
    Start(SpawnLootIcons());
}

Routine EndRunRewardsScreenGraphics::SpawnLootIcons() {
    const std::vector<CreditAmount> loot = co_await EndRunLootProvider::GetOrderedRunLootList();
    noRewardsTextObject->setVisible(loot.empty());
    const auto templates = GenericRewardTemplatesLibrary::Load();
    for (const CreditAmount& entry : loot) {
        const std::optional<QString> picture = templates->TryGetCreditTemplate(entry.Credit);
        // A credit without a picture gets no icon, no sound and no pause.
        if (!picture) continue;
        const Ref<QQuickItem> icon = Instantiate(lootTemplate, lootIconsParent);
        icon->setProperty("source", *picture);
        icon->setProperty("amount", QString::number(entry.Amount));
        icon->setProperty("nameKey", templates->CreditName(entry.Credit));
        PlaySfx(SoundNames::COIN);
        // The divisor is a double because 220 / 1000 in integers would be 0; this gives 0.22
        // seconds.
        co_await Seconds(intervalBetweenLootIconsMillis / 1000.0);
    }
}

Routine EndRunRewardsScreenGraphics::BeforeCloseRoutine() {
    Get<IScreenFlowController>()->LockBackButton(this);
    co_await LeaveRun(isVictory_);
}

REGISTER_QML_TYPES(EndRunRewardsScreenGraphics);

}  // namespace vellmoor
