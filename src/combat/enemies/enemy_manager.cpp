/*
 * Keeps the list of enemies in a battle, gives each a slot, and decides which one is in front. The
 * front enemy is an index into that list, so whatever shortens the list must also put the index
 * right. Enemies enter through Spawn and leave through Remove, which moves the focus on or ends
 * the combat when nobody is left. Statuses can hold the focus on an enemy, so methods that take
 * statuses away look for a holder afterwards.
 */
#include "combat/enemies/enemy_manager.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/conditions.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/presentation/screen_views.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_holder_graphics.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "run/encounter_config.h"
#include "run/encounter_stage_config.h"
#include "run/i_progression_manager.h"
#include "ui/kit/button.h"

// Who stands where, who is in front, and their statuses. Hits and turns are in enemy_manager_turns.cpp.
namespace vellmoor {
namespace {

// True for an enemy whose statuses forbid turning the focus away from it.
bool HoldsFocus(const Ref<EnemyGraphics>& enemy) {
    return !Get<IStatusService>()->AllowFocusChange(enemy->statusHolderGraphics);
}

}  // namespace

Task<> EnemyManager::Setup(Button* changeFocusLeftButton, Button* changeFocusRightButton,
                           GradientGraphics* gradientGraphics) {
    // The buttons are stored before anything else, because UpdateFocusButtons uses them here and
    // again for each enemy that LoadEnemies spawns.
    changeFocusLeftButton_ = changeFocusLeftButton;
    changeFocusRightButton_ = changeFocusRightButton;
    gradientGraphics_ = gradientGraphics;
    UpdateFocusButtons();

    const auto progression = Get<IProgressionManager>();
    if (const auto stage = co_await progression->GetCurrentEncounterStageConfig(); stage->HasCombatEncounter()) {
        // A run that is continued at the path choice has no encounter yet.
        if (const auto encounter = co_await progression->GetCurrentEncounterConfig()) LoadEnemies(*encounter);
    }
    // Subscribed after the awaits, so a click can't change the focus while the encounter is still
    // being loaded.
    changeFocusLeftButton->OnClick.Subscribe(this, [this] { ChangeFocus(-1); });
    changeFocusRightButton->OnClick.Subscribe(this, [this] { ChangeFocus(1); });
}

void EnemyManager::LoadEnemies(const EncounterConfig& encounter) {
    // The list is emptied before the first Destroy, so nothing that runs meanwhile can find an
    // enemy of the previous battle in it.
    for (const auto& enemy : std::exchange(enemies_, {})) Destroy(enemy.get());
    dying_.clear();
    replacements_.clear();
    focusedEnemy_ = 0;
    // Spawn raises this before using it, so numbering starts again from 1.
    enemiesSpawnedInThisCombat_ = 0;
    isLethalHitComing_ = false;
    hasAnimatedAreaSlash_ = false;
    ResetAttackDelay();
    for (const Ref<EnemyConfig>& config : encounter.Enemies) InstantiateEnemy(config);
}

Ref<EnemyGraphics> EnemyManager::InstantiateEnemy(Ref<EnemyConfig> config) {
    // The first free slot in this order is taken: with Center and Right occupied the newcomer gets
    // Left. With all three occupied nothing is spawned and the result is null.
    for (const EnemyDirection slot : {EnemyDirection::Center, EnemyDirection::Left, EnemyDirection::Right}) {
        const auto standsThere = [slot](const auto& enemy) { return enemy->currentSlotposition() == slot; };
        if (std::ranges::none_of(enemies_, standsThere)) return Spawn(std::move(config), slot);
    }
    return nullptr;
}

Ref<EnemyGraphics> EnemyManager::Spawn(Ref<EnemyConfig> config, EnemyDirection slot) {
    // The number only goes up during a battle, so a newcomer never gets the number of an enemy
    // that has left.
    auto enemy = Get<ICombatInitializer>()->InstantiateEnemy(std::move(config), slot, ++enemiesSpawnedInThisCombat_);
    enemies_.push_back(enemy);
    UpdateFocusButtons();
    return enemy;
}

// Unlike Remove, this does not trigger the end of the combat, and it does not wait for the
// destruction to finish.
void EnemyManager::KillEverybody() {
    for (const auto& enemy : std::exchange(enemies_, {}))
        StartBattleCoroutine(CoroutineFlag::None, enemy->SelfDestroy());
    focusedEnemy_ = 0;
    UpdateFocusButtons();
}

Routine EnemyManager::Remove(Ref<EnemyGraphics> enemy) {
    // An enemy that is no longer listed is ignored, so removing it twice can't trigger the end of
    // the combat twice.
    if (std::erase(enemies_, enemy) == 0) co_return;
    // On its own, because the end of the battle stops whoever made the last kill.
    const RoutineHandle destruction = StartBattleCoroutine(CoroutineFlag::None, enemy->SelfDestroy());
    UpdateFocusButtons();
    // With three enemies and the focus on index 2, a removal leaves two, and the index falls back
    // to 0.
    if (focusedEnemy_ >= std::ssize(enemies_)) focusedEnemy_ = 0;
    if (enemies_.empty()) {
        TriggerEndCombat();
    } else if (!CheckIfTheresAEnemyWithTaunt()) {
        FocusOnEnemy(enemies_[focusedEnemy_].get());
    }
    // The destruction runs by itself, but a caller that awaits this still resumes only after it
    // has ended.
    co_await UntilEnded(destruction);
}

void EnemyManager::TriggerEndCombat() {
    StartBattleCoroutine(CoroutineFlag::EndCombat, Get<ICombatInitializer>()->EndCombatProcedure(true));
}

// Null when the list is empty, so callers must check before using it.
Ref<EnemyGraphics> EnemyManager::GetFrontlineEnemy() const {
    return focusedEnemy_ < std::ssize(enemies_) ? enemies_[focusedEnemy_] : nullptr;
}

int EnemyManager::GetEnemyPositionOnList(const View* enemy) const {
    // Compares addresses only, so a pointer that is not in the list, null included, gives -1
    // without being dereferenced.
    const auto found = std::ranges::find_if(enemies_, [enemy](const auto& listed) { return listed.get() == enemy; });
    return found == enemies_.end() ? -1 : static_cast<int>(found - enemies_.begin());
}

bool EnemyManager::IsListed(const EnemyGraphics* enemy) const {
    return GetEnemyPositionOnList(enemy) >= 0;
}

// The dead stay listed until their death has been played.
bool EnemyManager::IsFighting(const EnemyGraphics* enemy) const {
    // The listing is checked first, which keeps a null or removed enemy from being dereferenced.
    return IsListed(enemy) && !enemy->Enemy->IsDead();
}

bool EnemyManager::HasAEnemyWithThisActionAtNextTurn(ActionType actionType) const {
    return std::ranges::any_of(enemies_, [actionType](const auto& enemy) {
        return enemy->Enemy->NextAction().Intention->ActionClass == actionType;
    });
}

void EnemyManager::UpdateFocusButtons() const {
    // With a single enemy there is nobody to switch to.
    for (Button* button : {changeFocusLeftButton_, changeFocusRightButton_}) button->setVisible(enemies_.size() > 1);
}

void EnemyManager::FocusOnEnemy(EnemyGraphics* enemy) {
    if (!IsListed(enemy)) return;
    focusedEnemy_ = GetEnemyPositionOnList(enemy);
    const EnemyDirection slot = enemy->currentSlotposition();
    // An enemy already in the center needs no movement, only the index above.
    if (slot == EnemyDirection::Center) return;
    // All enemies move the same way, so the line turns as a whole: a target on the left sends
    // everyone to the right.
    for (const auto& each : enemies_)
        each->ChangePosition(slot == EnemyDirection::Left ? EnemyDirection::Right : EnemyDirection::Left);
}

void EnemyManager::ChangeFocus(int step) {
    const int count = static_cast<int>(enemies_.size());
    if (count == 0) return;
    // Adding count keeps the left operand from going negative: from index 0 of three, a step of -1
    // gives (0 - 1 + 3) % 3 = 2.
    const Ref<EnemyGraphics> target = enemies_[(focusedEnemy_ + step + count) % count];
    // The change is refused only when the front enemy holds the focus and the target does not;
    // between two holders it is allowed.
    if (HoldsFocus(GetFrontlineEnemy()) && !HoldsFocus(target)) {
        gradientGraphics_->PlayTaunt();
    } else {
        FocusOnEnemy(target.get());
    }
}

bool EnemyManager::CheckIfTheresAEnemyWithTaunt() {
    // Searches from the back, so of several taunting enemies the last in the list wins. The result
    // tells Remove whether the focus has been dealt with.
    const auto last = std::find_if(enemies_.rbegin(), enemies_.rend(), [](const auto& enemy) {
        return IsActive(*enemy->statusHolderGraphics, SpecialStatus::Taunt);
    });
    if (last == enemies_.rend()) return false;
    FocusOnEnemy(last->get());
    return true;
}

void EnemyManager::FocusOnFocusHolder() {
    // Takes the first holder in the list, and leaves the focus alone when there is none.
    if (const auto first = std::ranges::find_if(enemies_, HoldsFocus); first != enemies_.end())
        FocusOnEnemy(first->get());
}

Routine EnemyManager::ApplyStatusOnFrontlinerEnemy(StatusActivationSettings settings) {
    // With no front enemy this passes null, which the listing check in ActivateStatusOnEnemy turns
    // away.
    co_await ActivateStatusOnEnemy(settings, GetFrontlineEnemy().get());
}

Routine EnemyManager::ActivateStatusOnEnemy(SpecialStatus status, int charges, int effectValue, EnemyGraphics* enemy) {
    return ActivateStatusOnEnemy(
        Get<IStatusService>()->GetStatusActivationSettings(status, StatusOwner::Enemy, charges, effectValue, false),
        enemy);
}

Routine EnemyManager::ActivateStatusOnEnemy(StatusActivationSettings settings, EnemyGraphics* enemy) {
    if (!IsListed(enemy)) co_return;
    if (HoldsFocus(RefTo(enemy))) {
        FocusOnEnemy(enemy);
        CombatEvents::OnEnemyTaunted(
            {enemy->Enemy->Config.get(), Get<ICombatInitializer>()->Turns(), enemy->Enemy->EnemyID});
    }
    co_await enemy->ActivateStatus(settings);
    // Comes after the activation has finished, so what it triggers finds the status already
    // applied. The status is passed on as its number.
    co_await CallTriggerEvents(TriggerExecutionMoment::OnStatusAppliedOnEnemy, static_cast<int>(settings.Status));
}

void EnemyManager::DeactivateStatus(SpecialStatus status) {
    if (const auto enemy = GetFrontlineEnemy()) enemy->DeactivateStatus(status);
    // The status just removed may have been what held the focus, so another enemy that still holds
    // it comes to the front.
    FocusOnFocusHolder();
}

void EnemyManager::ResetStatus(EnemyGraphics* enemy) {
    if (IsListed(enemy)) enemy->DeactivateAllStatus();
    FocusOnFocusHolder();
}

void EnemyManager::ResetStatusOfAClass(EnemyGraphics* enemy, StatusClassification statusClass) {
    if (IsListed(enemy)) enemy->DeactivateAllStatusOfAClass(statusClass);
    FocusOnFocusHolder();
}

void EnemyManager::ResetArmor() {
    for (const auto& enemy : enemies_) enemy->Enemy->ResetCharacterTurn(enemy->statusHolderGraphics);
}

}  // namespace vellmoor
