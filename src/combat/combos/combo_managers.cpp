/*
 * Runs a hero's combo from the first matching card to the unleashed power. Played cards enter
 * through UpdateCombo, which advances or breaks the sequence; a full sequence lights the button,
 * whose press arrives as ActivateCombo and ends in the FinishComboFlow of the hero's class. The
 * base class keeps the filled count and whether it is enough, and the interface mirrors both, so
 * they have to change together. Setup must have finished before anything else is called, because
 * the other methods use the config and the views it stores.
 */
#include "combat/combos/combo_managers.h"

#include "analytics/action_events.h"
#include "analytics/analytics_event.h"
#include "combat/combos/combo_interface_graphics.h"
#include "combat/engine/combat_constants.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/engine/statistic_service.h"
#include "combat/hero/combat_character.h"
#include "combat/hero/player_animator_graphics.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "combat/statuses/status_graphics_data.h"
#include "content/archives/required_asset.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/analytics_constants.h"
#include "core/logging/i_logger.h"
#include "heroes/character_config.h"
#include "platform/services/preferences.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

struct AnalyticsEventComboActivation : NamedEvent<AnalyticsConstants::ComboActivation::EventName> {
    Task<AnalyticsParameters> GenerateParams() override {
        AnalyticsParameters parameters = RunAndBattleParams(Get<IProgressionManager>()->GetCurrentRunProgression());
        parameters.push_back({AnalyticsConstants::ComboActivation::TurnIndex, Get<ICombatInitializer>()->Turns()});
        // Nothing here has to be waited for, so the task is handed back already completed.
        return Task<AnalyticsParameters>::Completed(std::move(parameters));
    }
};

Task<> ShowTutorialOnce(TutorialKey key) {
    return Get<ITutorialService>()->OpenTutorialIfNotSeenAndSetSeen(key, {}, false, true);
}

}  // namespace

Task<> ComboManagerBase::Setup(ComboInterfaceGraphics* comboInterface, PlayerAnimatorGraphics* playerAnimator) {
    config_ = co_await LoadRequiredAsset<ComboConfig>(comboConfigAssetBundle_, comboConfigAssetName_);
    comboInterface_ = RefTo(comboInterface);
    playerAnimator_ = RefTo(playerAnimator);
    comboInterface->Setup(*config_);
}

// With 2 of 3 tokens filled, the right card makes it 3 and announces the button; a wrong one
// empties the sequence. The card that breaks it is not tried as the first of a new sequence.
Routine ComboManagerBase::UpdateCombo(CardType playedType) {
    if (!CanUpdateCombo()) co_return;
    std::optional<CardType> needed = comboInterface_->GetNextRequirement();
    if (!needed) {
        LogError(LoggerTags::Combat, Format("GetNextRequirement failed, hasMeetActivationRequirement is {0}",
                                            hasMetActivationRequirement_));
        hasMetActivationRequirement_ = true;
        // Treats the sequence as complete and expects its last colour again. An empty sequence
        // accepts whatever was played.
        needed = config_->Sequence.empty() ? playedType : config_->Sequence.back();
    }
    if (needed != playedType) {
        // Has to come before the reset, since it reads the filled count that the reset clears.
        co_await ExplainBrokenCombo();
        ResetComboCounter(false);
        co_return;
    }

    SetFulfilled(fulfilledComboRequirements_ + 1);
    PlaySfx(SoundNames::COMBOINCREASE);
    if (IsComboActive()) co_await AnnounceReady(true);
}

// Filled by an effect, not by the cards: nothing to explain.
Routine ComboManagerBase::ForceFulfillCompletely() {
    // Skips CanUpdateCombo, so the tokens fill even for a witch who has already transformed.
    // AnnounceReady then stops at CanActivateCombo, and her button stays dark.
    SetFulfilled(comboInterface_->GetRequirementsAmount());
    co_await AnnounceReady(false);
}

// The button goes dark in a routine of its own, as this method cannot wait. The hook at the end
// lets each hero clear what is his own: the swordsman's counter goes to 0, and the witch may
// transform again.
void ComboManagerBase::ResetComboCounter(bool isFulfilled) {
    comboInterface_->Start(comboInterface_->PlayButtonDeactivated());
    fulfilledComboRequirements_ = 0;
    hasMetActivationRequirement_ = false;
    comboInterface_->SetActiveRequirement(0, isFulfilled);
    OnResetComboCounter();
}

// Gives up a filled sequence without unleashing the power: the button plays its press, then the
// tokens go out as failed.
Routine ComboManagerBase::SpendFulfilledComboRequirements() {
    co_await comboInterface_->PlayButtonPressedAnimation();
    co_await Seconds(0.4);
    co_await comboInterface_->PlayButtonDeactivated();
    ResetComboCounter(false);
}

Routine ComboManagerBase::ActivateCombo() {
    if (!CanActivateCombo()) co_return;
    // Comes before the first wait. For the witch it makes CanActivateCombo false, so a second call
    // during the animations does nothing.
    InitComboVariables();
    Get<IStatisticService>()->AddStatisticEvent(StatisticEntryType::SpecialPowerUsed);
    SendAnalytics<AnalyticsEventComboActivation>();
    PlaySfx(SoundNames::COMBOUSED);
    co_await comboInterface_->PlayButtonPressedAnimation();
    co_await Seconds(0.4);
    playerAnimator_->ActivateCombo();
    co_await Seconds(0.6);
    // A stored 1 shows the popup, and so does having nothing stored, as 1 is the default.
    if (Preferences::GetInt(CombatConstants::SkipComboAnimationKey, 1) == 1) {
        co_await comboInterface_->PlayActivatingComboAnimation(config_);
    }
    comboInterface_->Start(comboInterface_->PlayButtonDeactivated());
    // The sequence is not emptied here. AttackComboCounterTimesBehaviour does that itself when it
    // ends, while AscensionBehaviour leaves it full.
    co_await FinishComboFlow();
    co_await TryToShowEndTurnTutorial();
}

void ComboManagerBase::UpdateComboCoolDown() {
    comboInterface_->SetComboCooldown(ChargesOf(*Get<IStatusHolderGraphics>(), SpecialStatus::SpecialLocked));
}

// Lowers only the number kept by the interface, not the status it was first read from. It stops at
// 0, where the button is free again.
void ComboManagerBase::TickComboCoolDown() {
    if (comboInterface_->IsComboBlocked()) comboInterface_->SetComboCooldown(comboInterface_->ComboCooldown() - 1);
}

void ComboManagerBase::ResetComboCoolDown() {
    comboInterface_->SetComboCooldown(0);
    OnResetComboCooldown();
}

void ComboManagerBase::SetFulfilled(int entries) {
    fulfilledComboRequirements_ = entries;
    hasMetActivationRequirement_ = entries >= comboInterface_->GetRequirementsAmount();
    comboInterface_->SetActiveRequirement(entries, true);
}

Routine ComboManagerBase::AnnounceReady(bool explain) {
    co_await Seconds(0.5);
    // A card may have spent the sequence meanwhile; the button would then stay lit for nothing.
    if (!CanActivateCombo()) co_return;
    PlaySfx(SoundNames::COMBOACTIVATED);
    co_await comboInterface_->PlayButtonActivation();
    // The button takes no press until it has been explained.
    if (explain) co_await ShowTutorialOnce(TutorialKey::FirstComboActivation);
}

// Not in the first battle, and not before the player has seen what a combo is good for.
Task<> ComboManagerBase::ExplainBrokenCombo() {
    // A wrong first card breaks nothing, so it explains nothing.
    if (fulfilledComboRequirements_ < 1 || Get<IProgressionManager>()->GetTotalWonBattlesAmount() < 1) co_return;
    if (co_await Get<ITutorialService>()->HasSeen(TutorialKey::FirstComboActivation)) {
        co_await ShowTutorialOnce(TutorialKey::ComboMeterBroke);
    }
}

bool SwordsmanComboManager::CanIncreaseCounter(DamageType type) const {
    return type == DamageType::HitDamage || type == DamageType::CounterAttack;
}

void SwordsmanComboManager::IncreaseCounter() {
    // Hits stop counting once the sequence is full, so the blows of the flurry do not feed the
    // counter that started it. The overload with an amount has no such limit.
    if (!IsComboActive()) IncreaseCounter(1);
}

void SwordsmanComboManager::IncreaseCounter(int value) {
    // The sum is made in 64 bits, so it cannot overflow before it is brought back into the range
    // of int.
    SetNumberOfAttacks(SaturatedInt(qint64{numberOfAttacks_} + value));
}

void SwordsmanComboManager::SetNumberOfAttacks(int number) {
    numberOfAttacks_ = number;
    comboInterface_->SetCounterNumberText(number);
}

Routine SwordsmanComboManager::FinishComboFlow() {
    const Ref<ComboBehaviour> behaviour = config_->ComboBehaviour;
    // A last enemy that falls to the flurry ends it early, which must not leave the hero in his pose.
    const auto relax = qScopeGuard([this] {
        if (!playerAnimator_->IsDestroyed()) playerAnimator_->UpdateIdleAnimation();
    });
    // The behaviour is passed to the coroutine manager with its Teardown, which also resets the
    // combo if the flurry is cut short. The captured Ref keeps the behaviour alive until then.
    co_await StartCoroutine(CoroutineFlag::Combo, behaviour->Execute(), comboInterface_,
                            [behaviour] { behaviour->Teardown(); });
}

Routine WitchComboManager::FinishComboFlow() {
    co_await config_->ComboBehaviour->Execute();
    playerAnimator_->ActivateTransformation();
    playerAnimator_->UpdateIdleAnimation();
}

void WitchComboManager::OnResetComboCooldown() {
    hasActivateComboOnce_ = false;
    playerAnimator_->DeactivateTransformation();
    // A transformation leaves the sequence full, so the button can light again without new cards.
    // The flag has to be cleared first, or the press would be refused.
    if (IsComboActive()) comboInterface_->Start(comboInterface_->PlayButtonActivation());
}

Ref<IComboManager> CharacterConfig::GetCharacterCombo() const {
    // Only a mana-based hero gets the witch's combo, and any other config falls through to the
    // swordsman's. Each call makes a new manager, which still needs its Setup.
    if (dynamic_cast<const ManaBasedCharacterConfig*>(this)) return std::make_shared<WitchComboManager>();
    return std::make_shared<SwordsmanComboManager>();
}

}  // namespace vellmoor
