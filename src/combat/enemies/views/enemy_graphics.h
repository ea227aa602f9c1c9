#pragma once

#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_stance.h"
#include "combat/enemies/enemy_types.h"
#include "combat/statuses/status_holder_graphics.h"
#include "core/tween_manager.h"
#include "platform/assets/picture.h"

Q_MOC_INCLUDE("combat/enemies/views/enemy_animator_graphics.h")
Q_MOC_INCLUDE("combat/enemies/views/enemy_fx_graphics.h")
Q_MOC_INCLUDE("combat/enemies/views/telling_balloon_graphics.h")
Q_MOC_INCLUDE("combat/presentation/combatant_widgets.h")
Q_MOC_INCLUDE("combat/tooltips/enemy_tooltip_icons.h")

namespace vellmoor {

class ArmorDisplayGraphics;
class EnemyAnimatorGraphics;
class EnemyFxGraphics;
class EnemySignGraphics;
class EnemyPassiveHolderGraphics;
class EnemySlotGraphics;
class HealthbarGraphics;
class SpeechBubbleGraphics;
class TellingBalloonGraphics;
struct CharacterConfig;
struct ConditionArgs;

// An enemy on the battle screen (Enemy.qml), and the handle by which the rest of the battle addresses it. It has no
// size: it is the spot between the feet. A sequence whose enemy is destroyed halfway still returns to its caller.
class EnemyGraphics : public View {
    Q_OBJECT
    // 1 in the focused slot and 0 at the side.
    Q_PROPERTY(double nearness MEMBER nearness_ NOTIFY nearnessChanged)
    // What the figure covers as it now stands.
    Q_PROPERTY(QSizeF stature MEMBER stature_ NOTIFY statureChanged)

public:
    VIEW_REF(StatusHolderGraphics, statusHolderGraphics)
    VIEW_REF(EnemyPassiveHolderGraphics, passiveHolderGraphics)
    VIEW_REF(EnemyAnimatorGraphics, enemyGraphicsAnimator)
    VIEW_REF(EnemyFxGraphics, fxAnimator)
    VIEW_REF(TellingBalloonGraphics, tellingBalloonGraphics)
    VIEW_REF(HealthbarGraphics, healthBar)
    VIEW_REF(ArmorDisplayGraphics, armorDisplay)
    VIEW_REF(SpeechBubbleGraphics, speechGraphics)
    // All that is shown around the figure.
    VIEW_REF(QQuickItem, infoRoot)
    // Where blows land and numbers rise from.
    VIEW_REF(QQuickItem, hitAnchor)
    // Each of these is an EnemyMark.
    VIEW_REF(Picture, tauntIcon)
    VIEW_REF(Picture, shieldIcon)
    VIEW_REF(Picture, thornsIcon)
    VIEW_REF(Picture, armoredIcon)
    // The status icons that the figure's Apply routines play.
    VIEW_REF(EnemySignGraphics, rustIcon)
    VIEW_REF(EnemySignGraphics, stickinessIcon)
    VIEW_REF(EnemySignGraphics, bleedIcon)
    VIEW_REF(EnemySignGraphics, poisonIcon)
    VIEW_REF(EnemySignGraphics, weakIcon)
    VIEW_REF(EnemySignGraphics, blindIcon)
    VIEW_REF(EnemySignGraphics, fearIcon)
    VIEW_REF(EnemySignGraphics, healIcon)
    VIEW_REF(EnemySignGraphics, burnIcon)
    VIEW_REF(EnemySignGraphics, stunIcon)
    VIEW_REF(EnemySignGraphics, charmIcon)
    // Where the flashes of each kind play (EnemyFxGraphics), hidden between them.
    VIEW_REF(QQuickItem, summonActionAnimHolder)
    VIEW_REF(QQuickItem, powerUpActionAnimHolder)
    VIEW_REF(QQuickItem, weakActionAnimHolder)

    // The enemy is ready when this returns; the task ends once the passive icons are up.
    Task<> Setup(Ref<EnemyConfig> config, EnemySlotGraphics* slot, int enemyId);
    void SetRenderersVisible(bool visible);
    Routine CallBirthPassives() { return CallPassives(EnemyPassiveTriggerMoment::Birth); }
    Routine CallEnemyKilledPassives() { return CallPassives(EnemyPassiveTriggerMoment::EnemyKilled); }
    Routine SelfDestroy();

    void UnlockTelling() { canUpdateTelling = true; }
    void UpdateTelling();
    const EnemyAction& GetNextAction() const { return Enemy->NextAction(); }

    Routine ActivateStatus(StatusActivationSettings settings);
    void DeactivateStatus(SpecialStatus status);
    void DeactivateAllStatusOfAClass(StatusClassification statusClass);
    void DeactivateAllStatus();
    Routine ConsumeStatus(SpecialStatus status, int consumption);
    void UpdateStatusIcons();
    int GetDamageBasedOnStatus(int baseAttack) const;

    EnemyDirection currentSlotposition() const;
    // Moves to the neighbouring slot, which counts as its own from now on.
    void ChangePosition(EnemyDirection direction);
    void SetupSpeech(const QString& speechKey);
    void ActiveSummonActionAnimHolder(bool active) { summonActionAnimHolder->setVisible(active); }
    void ActivePowerUpActionAnimHolder(bool active) { powerUpActionAnimHolder->setVisible(active); }
    void ActiveWeakActionAnimHolder(bool active) { weakActionAnimHolder->setVisible(active); }
    void AnimateSlash(AttackType type);

    // Its turn, hits and ends.
    Routine ExecuteAction();
    Routine Stun();
    Routine AttackPlayer(int baseDamage, bool isBuffable, DamageType type);
    Routine ApplyDamageToPlayer(int damage, DamageType type, EnemyGraphics* enemyWhoAttacked);
    Routine ReceiveAttack(int damage, DamageType type, float delay);
    Routine AnimateReceiveDamage();
    Routine LowerArmor();
    Routine Die();
    Routine FleeFromBattle();
    Routine TransformingOut();
    Routine TransformingIn();

    // Its skills.
    Routine SpecialMove(EnemyAnimationsEnum customAnimation = EnemyAnimationsEnum::None);
    Routine PlayAnimation(EnemyAnimationsEnum desiredAnim, bool playIdleAfterwards);
    Routine BleedAttack(int baseDamage, bool isBuffable, EnemyGraphics* enemyWhoAttacked,
                        EnemyAnimationsEnum customAnimation);
    Routine Summon(std::vector<Ref<EnemyConfig>> enemiesToSummon, bool playSummonAnimation);
    // The flash of a summon that found a slot, on `enemy`.
    Routine AnimateSuccessfullySummoned(EnemyGraphics* enemy);
    Routine PowerUp(bool playEnemyAnimation);
    Routine ReceivePowerUp();
    Routine PowerUpFail();
    Task<> ReceiveWeak();
    Routine RaiseShield(int armor, DefenseType defenseType);
    Routine RaiseTaunt();
    Routine RaiseThorns();
    Routine RaiseArmored();
    Routine SetUpEventsAssociatedToAnimation(AnimationStance stance, Ref<EnemyBehaviour> behaviour,
                                             int counterBehaviourValue);
    Routine Heal(int value, bool playFeedback);

    // What it shows as it puts a status on the hero, or receives one.
    Routine RustBehaviourFeedback();
    Routine FearBehaviourFeedback();
    Routine StickinessBehaviourFeedback();
    Routine WeakBehaviourFeedback();
    Routine PoisonBehaviourFeedback();
    Routine ApplyBlind();
    Routine HealBehaviourFeedback();
    Routine BurnBehaviourFeedback();
    Routine ApplyStun();
    Routine ApplyCharm();
    Task<> PlayDamageSFX();
    QString GetSpecialSound() const;

    Ref<vellmoor::Enemy> Enemy;
    EnemySlotGraphics* currentSlot = nullptr;
    AnimationStance animStance = AnimationStance::None;
    // Off while it acts, so that a change of statuses does not reopen the balloon.
    bool canUpdateTelling = true;

Q_SIGNALS:
    void nearnessChanged();
    void statureChanged();

private:
    void OnUpdate() override;
    void Preload() const;
    void FitFigure();
    bool HasCompany() const;
    void SetupPassives();
    Routine CallPassives(EnemyPassiveTriggerMoment moment);
    void RefreshTelling();
    Routine RunOnBalloon(Routine routine);
    static void ShowMark(QQuickItem* mark, bool isShown) { mark->setProperty("shown", isShown); }
    void FadeInfo();

    void OnEnemyHpAffected();
    void OnEnemyArmorAffected();
    ConditionArgs EventArgs() const;

    Routine TurnAround();
    Routine TurnBack();
    // The icon's routine of the figure, not yet started.
    Routine CastDuringMove(Routine icon, QString sound);
    Routine CastAfterMove(Routine icon);
    Routine MoveWithMark(QQuickItem* mark, QString sound);

    Ref<EnemyBehaviour> counterBehavior_;
    int counterValue_ = 0;
    Ref<CharacterConfig> selectedHeroConfig_;
    TweenManager tweenManager_;
    double nearness_ = 0;
    // Towards 1 while other enemies share the field.
    double crowding_ = 0;
    QSizeF stature_{0, 0};
};

}  // namespace vellmoor
