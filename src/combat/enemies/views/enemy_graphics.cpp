/*
 * Joins an enemy's model to what the player sees of it. Setup has to run first: it creates the
 * model, fills the widgets, subscribes them to the model's events and loads the selected hero's
 * config for the impacts. Status changes go to the status holder, after which the marks, and
 * mostly the balloon, are brought up to date. In each frame OnUpdate eases crowding_, and
 * FitFigure derives the figure's scale from it and from nearness_, which ChangePosition animates.
 */
#include "combat/enemies/views/enemy_graphics.h"

#include "combat/enemies/behaviours/enemy_behaviours.h"
#include "combat/enemies/views/enemy_animator_graphics.h"
#include "combat/enemies/views/enemy_fx_graphics.h"
#include "combat/enemies/views/enemy_slot_graphics.h"
#include "combat/enemies/views/telling_balloon_graphics.h"
#include "combat/presentation/combatant_widgets.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_holder_graphics.h"
#include "combat/tooltips/enemy_tooltip_icons.h"
#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "heroes/character_config.h"
#include "heroes/i_player_info_service.h"
#include "platform/async/time.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

// The scales wanted in the focused slot and in a side slot. They are upper limits, which
// ScaleWithin lowers for figures that would outgrow their room.
constexpr double kNearSize = 0.9;
constexpr double kFarSize = 0.6;
constexpr double kMoveSeconds = 0.3;

// The most that a figure may cover, so that every balloon and bar stays in sight.
constexpr QSizeF kRoomAlone(440, 322);
constexpr QSizeF kRoomInCompany(284, 322);
constexpr QSizeF kRoomAtTheSide(160, 200);

// The smaller the class, the stronger the zoom. Setup and Preload both take it from here, so that
// the figure is prepared at the zoom it is later shown with.
double ZoomOf(EnemySize enemySize) {
    switch (enemySize) {
        case EnemySize::Small:
            return 1.4;
        case EnemySize::Medium:
            return 1.2;
        case EnemySize::Big:
            return 1.15;
        case EnemySize::None:
            break;
    }
    throw Error("Argument out of range: enemySize");
}

// A 400 by 400 figure in the 284 by 322 room allows 0.71 by width and 0.805 by height, so a wanted
// 0.9 becomes 0.71. Neither side of the figure may be zero.
double ScaleWithin(QSizeF room, QSizeF figure, double wanted) {
    return std::min({wanted, room.width() / figure.width(), room.height() / figure.height()});
}

// Its other forms and its summons; some entries are null.
std::vector<Ref<EnemyConfig>> EnemiesBroughtInBy(const EnemyConfig& config) {
    // Null for an enemy without such a form, so callers have to skip null entries.
    std::vector found{config.TargetTransformation};
    const auto search = [&found](const std::vector<EnemyBehaviourDefinition>& steps) {
        for (const EnemyBehaviourDefinition& step : steps) {
            // Behaviours of other types match neither cast and add nothing.
            if (const auto* summon = dynamic_cast<const SummonBehaviour*>(step.Behaviour.get())) {
                for (const QString& name : summon->enemyNames) {
                    found.push_back(BundleResources::LoadAsset<EnemyConfig>(summon->enemyBundle, name));
                }
            } else if (const auto* change = dynamic_cast<const EnemyTransformingBehaviour*>(step.Behaviour.get())) {
                found.push_back(BundleResources::LoadAsset<EnemyConfig>(change->enemyBundle, change->enemyName));
            }
        }
    };
    for (const EnemyAction& action : config.ActionsQueue) search(action.Behaviours);
    for (const EnemyPassiveDefinition& passive : config.Passives.MyPassives) search(passive.PassiveTriggedBehaviours);
    return found;
}

}  // namespace

Task<> EnemyGraphics::Setup(Ref<EnemyConfig> config, EnemySlotGraphics* slot, int enemyId) {
    // The type needs its namespace here, because the member Enemy hides its name inside the class.
    Enemy = std::make_shared<vellmoor::Enemy>(config, enemyId);
    // The callback holds a guarded pointer, so a speech that comes after the view is gone is
    // ignored.
    Enemy->SubscribeToSpeeches([enemy = QPointer(this)](const QString& key) {
        if (enemy) enemy->SetupSpeech(key);
    });
    tellingBalloonGraphics->Setup(statusHolderGraphics, &GetNextAction());
    healthBar->Setup(Enemy->TotalHP);
    armorDisplay->Setup(statusHolderGraphics);
    armorDisplay->SetArmor(Enemy->Armor);
    // Subscribed after the bar has its value, since OnEnemyHpAffected compares the new HP with
    // what the bar shows.
    Enemy->OnCharacterHPAffected.Subscribe(this, &EnemyGraphics::OnEnemyHpAffected);
    Enemy->OnCharacterArmorAffected.Subscribe(this, &EnemyGraphics::OnEnemyArmorAffected);
    Enemy->OnCharacterDodged.Subscribe(this, [this] { MissLabelGraphics::Show(hitAnchor); });

    currentSlot = slot;
    setProperty("nearness", slot->IsFocused ? 1 : 0);
    // Starts at its final value, as nearness does, so a new enemy appears at the right size
    // instead of easing into it.
    crowding_ = HasCompany() ? 1 : 0;
    enemyGraphicsAnimator->skeletonAnimation->SetZoom(ZoomOf(config->sizeClass));
    enemyGraphicsAnimator->skeletonAnimation->SetSource(config->EnemyAnimator);
    FitFigure();

    const Character hero = Get<IProgressionManager>()->GetSelectedCharacter();
    // Until this arrives selectedHeroConfig_ is unset, and AnimateSlash shows nothing.
    selectedHeroConfig_ = co_await Get<IPlayerInfoService>()->DownloadedGetCharacterConfig(hero);
    // The view may have been destroyed during the wait, and its widgets must not be touched then.
    if (IsDestroyed()) co_return;
    SetupPassives();
    if (Stage::Window().isVisible()) Preload();
}

// Draws now what the battle may come to show, so that no frame of a turn has to.
void EnemyGraphics::Preload() const {
    fxAnimator->Preload();
    Picture::Preload(selectedHeroConfig_->SingleTargetImpact);
    Picture::Preload(selectedHeroConfig_->AreaTargetImpact);
    Picture::Preload("ui/art/glow");
    statusHolderGraphics->PreloadIcons();
    for (const Picture* mark : {tauntIcon, shieldIcon, thornsIcon, armoredIcon}) {
        Picture::Preload(mark->Source(), mark->size());
    }
    for (const EnemySignGraphics* icon : {rustIcon, stickinessIcon, bleedIcon, poisonIcon, weakIcon, blindIcon,
                                          fearIcon, healIcon, burnIcon, stunIcon, charmIcon}) {
        Picture::Preload(icon->icon->Source(), EnemySignGraphics::kIconSize);
    }
    std::vector kinds{Enemy->Config};
    // The list grows while it is walked, so the loop goes by index; iterators would become
    // invalid. It reaches forms of forms and summons of summons as well.
    for (std::size_t next = 0; next < kinds.size(); ++next) {
        // Refers to the config itself and not to the list's entry, so it stays valid when
        // push_back moves the entries.
        const EnemyConfig& kind = *kinds[next];
        Figure::Preload(kind.EnemyAnimator, ZoomOf(kind.sizeClass));
        for (const EnemyAction& action : kind.ActionsQueue) tellingBalloonGraphics->Preload(action);
        for (const auto& other : EnemiesBroughtInBy(kind)) {
            // The duplicate test is what ends the loop for forms that lead back to each other: if
            // A turns into B and B into A, the list stops at two.
            if (other && std::ranges::count(kinds, other) == 0) kinds.push_back(other);
        }
    }
}

void EnemyGraphics::SetupPassives() {
    const auto show = [this](const QString& icon, const QString& nameKey, const QString& tooltipKey) {
        passiveHolderGraphics->InstantiatePassive(icon, Localize(nameKey), Localize(tooltipKey));
    };
    const EnemyConfig& config = *Enemy->Config;
    // The transformation is listed like a passive, ahead of the real ones.
    if (config.HasTransformation) {
        show(config.TransformationIcon, config.TransformationName, config.TransformationTooltip);
    }
    for (const EnemyPassiveDefinition& passive : config.Passives.MyPassives) {
        const EnemyPassiveDisplayData& data = *passive.Data;
        // Decides on the listing alone; CallPassives does not look at it.
        if (data.displayData) show(data.passiveIcon, data.passiveName, data.passiveTooltip);
    }
}

void EnemyGraphics::SetRenderersVisible(bool visible) {
    enemyGraphicsAnimator->SetRenderersVisible(visible);
}

Routine EnemyGraphics::CallPassives(EnemyPassiveTriggerMoment moment) {
    return Enemy->Config->Passives.CallForPassives(moment, RefTo(this));
}

// Never waits. It is a coroutine so that it can be started like the other battle routines, as
// TransformEnemy does.
Routine EnemyGraphics::SelfDestroy() {
    statusHolderGraphics->ResetStatus();
    passiveHolderGraphics->ClearPassives();
    Destroy(this);
    co_return;
}

void EnemyGraphics::UpdateTelling() {
    // The dead keep their last telling, and a locked one stays as it is until it is unlocked.
    if (!canUpdateTelling || Enemy->IsDead()) return;
    tellingBalloonGraphics->Start(tellingBalloonGraphics->SetTelling(&GetNextAction()));
}

Routine EnemyGraphics::RunOnBalloon(Routine routine) {
    co_await UntilEnded(StartCoroutine(CoroutineFlag::EnemyTelling, std::move(routine), tellingBalloonGraphics));
}

void EnemyGraphics::RefreshTelling() {
    tellingBalloonGraphics->UpdateTellingStatusModifier();
    UpdateStatusIcons();
}

Routine EnemyGraphics::ActivateStatus(StatusActivationSettings settings) {
    if (IsDestroyed()) co_return;
    co_await statusHolderGraphics->ActivateStatus(settings, this);
    // While the telling is locked the balloon is left alone, but the mark below is updated either
    // way.
    if (canUpdateTelling) tellingBalloonGraphics->UpdateTellingStatusModifier();
    UpdateStatusIcons();
}

void EnemyGraphics::DeactivateStatus(SpecialStatus status) {
    statusHolderGraphics->DeactivateStatus(status);
    RefreshTelling();
}

void EnemyGraphics::DeactivateAllStatusOfAClass(StatusClassification statusClass) {
    statusHolderGraphics->RemoveStatusOfAClass(statusClass);
    RefreshTelling();
}

void EnemyGraphics::DeactivateAllStatus() {
    statusHolderGraphics->ResetStatus();
    RefreshTelling();
}

Routine EnemyGraphics::ConsumeStatus(SpecialStatus status, int consumption) {
    statusHolderGraphics->ConsumeStatusCharges(status, consumption);
    UpdateStatusIcons();
    co_return;
}

void EnemyGraphics::UpdateStatusIcons() {
    // The taunt mark stands for any status that forbids the player to change focus, whichever
    // status that is.
    ShowMark(tauntIcon, !Get<IStatusService>()->AllowFocusChange(statusHolderGraphics));
}

int EnemyGraphics::GetDamageBasedOnStatus(int baseAttack) const {
    return Get<IStatusService>()->GetAttackConsideringStatuses(statusHolderGraphics, StatusOwner::Enemy, baseAttack);
}

EnemyDirection EnemyGraphics::currentSlotposition() const {
    return currentSlot->SlotPosition;
}

void EnemyGraphics::ChangePosition(EnemyDirection direction) {
    // The direction serves as the index: Left is 0 and Right is 1. Center is -1 and turns into a
    // huge index, so it is not a valid argument. There must be a slot on that side, as it is used
    // right away.
    currentSlot = currentSlot->Neighbours.at(static_cast<std::size_t>(direction));
    Reparent(this, currentSlot);
    // Stopped first, so that after two quick moves the earlier tweens do not pull against the new
    // ones.
    tweenManager_.StopAllTweens();
    tweenManager_.Add(Tweens::LocalMove(this, {0, 0}, kMoveSeconds));
    tweenManager_.Add(Tweens::Property(this, "nearness", currentSlot->IsFocused ? 1.0 : 0.0, kMoveSeconds));
}

bool EnemyGraphics::HasCompany() const {
    // Looks at the adjoining slots, not at the whole field. A missing neighbour is null, and a
    // slot is taken when it has child items.
    return std::ranges::any_of(currentSlot->Neighbours,
                               [](const QQuickItem* slot) { return slot && !slot->childItems().isEmpty(); });
}

void EnemyGraphics::OnUpdate() {
    // Frames may pass before Setup has assigned a slot.
    if (!currentSlot) return;
    // Takes kMoveSeconds to go from one end to the other: a frame of 0.03 seconds moves it by 0.1.
    // The clamp holds it at 0 or 1 once it has arrived.
    crowding_ = std::clamp(crowding_ + (HasCompany() ? 1 : -1) * Time::Delta() / kMoveSeconds, 0.0, 1.0);
    FitFigure();
}

// The figure is drawn once, at its largest, and only scaled from then on.
void EnemyGraphics::FitFigure() {
    Figure* figure = enemyGraphicsAnimator->skeletonAnimation;
    const QSizeF drawn = figure->size();
    // A figure without a size would lead to a division by zero in ScaleWithin.
    if (drawn.isEmpty()) return;
    const double near =
        std::lerp(ScaleWithin(kRoomAlone, drawn, kNearSize), ScaleWithin(kRoomInCompany, drawn, kNearSize), crowding_);
    // Blends twice. For a 400 by 400 figure the near scale is 0.805 alone and 0.71 in company, so
    // 0.7575 at a crowding of 0.5. At the side it is 0.4, and a nearness of 0.5 gives about 0.579.
    figure->setScale(std::lerp(ScaleWithin(kRoomAtTheSide, drawn, kFarSize), near, nearness_));
    const QSizeF stature = drawn * figure->scale();
    // The new value is stored before the signal goes out, so listeners read the current one. The
    // comparison keeps a signal from being sent in every frame.
    if (std::exchange(stature_, stature) != stature) Q_EMIT statureChanged();
}

void EnemyGraphics::FadeInfo() {
    // Takes effect at once, so the info accepts no input during the 0.1 seconds of delay and the
    // 0.3 of fading.
    infoRoot->setEnabled(false);
    Tweens::Fade(infoRoot, 0, 0.3).SetDelay(0.1);
}

void EnemyGraphics::SetupSpeech(const QString& speechKey) {
    if (!IsDestroyed()) speechGraphics->SetupSpeech(Localize(speechKey));
}

void EnemyGraphics::AnimateSlash(AttackType type) {
    if (!selectedHeroConfig_ || IsDestroyed()) return;
    // The types None and BleedAttack match neither branch and show no impact.
    if (type == AttackType::SingleTarget) {
        ImpactAnimationGraphics::Show(hitAnchor, selectedHeroConfig_->SingleTargetImpact, true);
    } else if (type == AttackType::Area) {
        ImpactAnimationGraphics::Show(hitAnchor, selectedHeroConfig_->AreaTargetImpact, false);
    }
}

void EnemyGraphics::OnEnemyHpAffected() {
    // Has to come before SetValue, because the bar still holds the old HP. Going from 20 to 14
    // plays the damage animation, while healing from 14 to 18 does not.
    if (Enemy->CurrentHP < healthBar->Value()) Start(AnimateReceiveDamage());
    healthBar->SetValue(Enemy->CurrentHP);
}

void EnemyGraphics::OnEnemyArmorAffected() {
    // Losing the last armor hides the mark; gaining armor does not bring it up here.
    if (Enemy->Armor < 1) ShowMark(shieldIcon, false);
    armorDisplay->SetArmor(Enemy->Armor);
}

REGISTER_QML_TYPES(EnemyGraphics, EnemySlotGraphics);

}  // namespace vellmoor
