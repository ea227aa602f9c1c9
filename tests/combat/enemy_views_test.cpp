/*
 * Checks what the player sees and hears of an enemy: body clips, damage numbers, status icons, the
 * balloon that announces its action, and speech. Each test starts a battle from short JSON
 * enemies, then either plays turns or runs one of the view's routines by hand. Because many of
 * these signs last only a moment, helpers watch the view on every frame while a routine runs and
 * return what appeared, in order. Hit points are checked alongside, so that a correct picture
 * cannot hide a wrong result.
 */
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_animator_graphics.h"
#include "combat/enemies/views/enemy_fx_graphics.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/enemies/views/enemy_slot_graphics.h"
#include "combat/enemies/views/telling_balloon_graphics.h"
#include "combat/engine/trigger_execution_moment.h"
#include "combat/hero/combat_player_character.h"
#include "combat/presentation/combatant_widgets.h"
#include "combat/tooltips/combat_tooltip_graphics.h"
#include "content/localization/i_localization.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/game_services.h"
#include "platform/assets/archive.h"
#include "platform/scene/placement.h"
#include "support/battle_test.h"
#include "support/sounds.h"

namespace vellmoor {
namespace {

using Moment = TriggerExecutionMoment;

// Assets the enemies below refer to with an at sign. The imp attacks as it is born for 1, the
// default modifier, so a hero at 49 shows that its birth passive has run.
constexpr auto kAssets = R"({
    "attack": {"type": "EnemyAttackIntention", "ActionClass": "Attack", "MainImage": "ui/icons/sword",
               "title": "ui.confirm", "description": "ui.continue"},
    "other": {"type": "EnemyActionIntention", "MainImage": "ui/icons/shield", "title": "ui.ok", "description": "ui.ok"},
    "onDeath": {"type": "EnemyPassiveDisplayData", "Moment": "Death", "displayData": false},
    "onBirth": {"type": "EnemyPassiveDisplayData", "Moment": "Birth", "displayData": false},
    "onKill": {"type": "EnemyPassiveDisplayData", "Moment": "EnemyKilled", "displayData": false},
    "imp": {"type": "EnemyConfig", "StartingHP": 7, "EnemyAnimator": "enemy/animated-body/world-1/filch",
            "AttackSound": "RatAttack", "DeathSound": "RatDeath", "ActionsQueue": [{"Intention": "@other"}],
            "Passives": [{"Data": "@onBirth", "PassiveTriggedBehaviours": [{"type": "AttackPlayerBehavior"}]}]}})";

// An enemy that takes the same step every turn.
QString Doing(const QString& intention, const QString& step, const QString& moreFields = {}) {
    return QString(R"({"ActionsQueue": [{"Intention": "@%1", "Behaviours": [%2]}] %3})")
        .arg(intention, step, moreFields.isEmpty() ? "" : ", " + moreFields);
}

// Attacks for 8 each turn, so the hero's 50 hit points go to 42 and then 34.
QString Attacker(const QString& moreFields = {}) {
    return Doing("attack", R"({"type": "AttackPlayerBehavior", "Modifier": 8})", moreFields);
}

class EnemyViews : public BattleTest {
protected:
    // An enemy given as "{}" relies on the defaults, among them 100 hit points.
    void Fight(const QStringList& enemies) { Start({.enemies = enemies, .assets = kAssets}); }

    static QString ClipOf(const Ref<EnemyGraphics>& enemy) {
        return enemy->enemyGraphicsAnimator->skeletonAnimation->CurrentState();
    }
    static TellingBalloonGraphics& Balloon() { return *EnemyAt()->tellingBalloonGraphics; }

    // The clips that the enemy goes through from now on, until a second after the routine has ended.
    QString ClipsDuring(Ref<EnemyGraphics> enemy, Routine routine) {
        QStringList clips;
        // Started without waiting, so that the frames in between can be observed.
        const RoutineHandle running = std::move(routine).Start();
        // A clip may wait for its sound to start.
        RunUntil([&] { return !ClipOf(enemy).startsWith("idle"); }, "a clip");
        int framesAfter = 0;
        RunUntil([&] {
            // Notes a clip only when it differs from the last one, so a clip that lasts many
            // frames appears once.
            if (clips.isEmpty() || clips.last() != ClipOf(enemy)) clips << ClipOf(enemy);
            // The count begins when the routine has ended. The extra frames catch the clip that
            // the body falls back to.
            return !running.IsRunning() && ++framesAfter > 60;
        });
        // The routine must have come to its own end, not been stopped from outside.
        EXPECT_FALSE(running.IsStopped());
        return clips.join(' ');
    }

    void Hit(int damage, DamageType type = DamageType::HitDamage) {
        Await(EnemyAt()->ReceiveAttack(damage, type, 0.1F));
    }
    // Goes through the manager, as in a battle, but names the one enemy that is to receive the
    // status.
    void Give(SpecialStatus status, int charges) {
        Await(Get<IEnemyManager>()->ActivateStatusOnEnemy(status, charges, 0, EnemyAt().get()));
    }
};

TEST_F(EnemyViews, OnlyAnEnemyWithATransitionTurnsAroundForItsMoves) {
    Fight({Attacker(), Attacker(R"("HasTransition": true)")});
    const auto plain = EnemyAt(0);
    const auto turning = EnemyAt(1);
    EXPECT_EQ(ClipsDuring(plain, plain->ExecuteAction()), "attack idle");
    // An enemy with a transition turns around before the move and again after it. The plain one
    // goes straight to the clip and back to idle.
    EXPECT_EQ(ClipsDuring(turning, turning->ExecuteAction()), "turn_around attack turn_around idle");
    EXPECT_EQ(HeroHp(), 50 - 16);
    EXPECT_EQ(ClipsDuring(plain, plain->PoisonBehaviourFeedback()), "attack_special idle");
    EXPECT_EQ(ClipsDuring(turning, turning->SpecialMove()), "turn_around attack_special turn_around idle");
    // With nobody to summon there is no special clip, but the enemy still turns around before it
    // idles.
    EXPECT_EQ(ClipsDuring(turning, turning->Summon({}, false)), "turn_around idle");
}

TEST_F(EnemyViews, TheFigurePlaysWhatABehaviourAsksAndHasAnIdleForEachStance) {
    Fight({Attacker()});
    const auto enemy = EnemyAt();
    EnemyAnimatorGraphics& body = *enemy->enemyGraphicsAnimator;
    using Clip = EnemyAnimationsEnum;
    // The last argument decides whether an idle follows the clip, and the stance decides which:
    // idle_2 for the counter stance. Without it, the body stays on the clip it played.
    EXPECT_EQ(ClipsDuring(enemy, body.PlayFiniteAnimation(AnimationStance::CounterStance, Clip::AttackSpecial, true)),
              "attack_special idle_2");
    EXPECT_EQ(ClipsDuring(enemy, body.PlayFiniteAnimation(AnimationStance::None, Clip::Attack, false)), "attack");
    // No idle belongs to this stance, so the request fails and the clip from before remains.
    EXPECT_THROW(Await(body.PlayCorrectIdle(static_cast<AnimationStance>(2))), Error);
    EXPECT_EQ(ClipOf(enemy), "attack");
}

// The clips of a later world's enemies come with its download: without them the attack is made without its sound.
TEST_F(EnemyViews, AnAttackWhoseSoundCannotBeLoadedStillHitsAndTheTurnGoesOn) {
    // Supplies the archive with nothing in it. This comes before the fight, so that the attack
    // finds its sound missing.
    Archives::Provide("sounds/clips/enemyworld3", {});
    Fight({Attacker(R"("AttackSound": "AquaticCultistAttack")")});
    EndTurn();
    EXPECT_EQ(HeroHp(), 42);
    EXPECT_THAT(Logged("AquaticCultistAttack is left out"), testing::SizeIs(1));
    EndTurn();
    EXPECT_EQ(HeroHp(), 34);
}

TEST_F(EnemyViews, AStunnedEnemySkipsOneTurn) {
    Fight({Attacker()});
    // The stun hides the announced action and costs one turn: the hero stays at 50, then drops to
    // 42.
    Await(EnemyAt()->Stun());
    EXPECT_FALSE(CanTap("intent"));
    EndTurn();
    EXPECT_EQ(HeroHp(), 50);
    EndTurn();
    EXPECT_EQ(HeroHp(), 42);
}

TEST_F(EnemyViews, AHitShowsAndTriggersAccordingToWhatItCost) {
    Fight({"{}"});
    // A hit that is missed or fully absorbed still counts as survived. The second moment comes
    // only when hit points are lost. Burning damage triggers neither, nor does the hit that kills.
    const std::vector survived{Moment::OnEnemyReceivedAttackAndSurvived};
    const std::vector wounded{Moment::OnEnemyReceivedAttackAndSurvived, Moment::OnEnemyHitBySignificantDamage};
    const struct {
        int damage;
        DamageType type;
        std::vector<Moment> moments;
        QString number;
    } hits[] = {{0, DamageType::HitDamage, survived, ""},
                {3, DamageType::HitDamage, survived, ""},
                {9, DamageType::HitDamage, wounded, "7"},
                {4, DamageType::BurningDamage, {}, "4"},
                {500, DamageType::HitDamage, {}, "89"}};
    // Armor of 5 carries over between the hits: 3 leaves 2, so 9 costs 7. After 4 more of burning,
    // 100 - 7 - 4 = 89 remain, which is the number that the hit for 500 shows.
    EnemyAt()->Enemy->GainArmor(5);
    for (const auto& hit : hits) {
        SCOPED_TRACE(hit.damage);
        // Lets the previous number and clip finish. The moments gathered so far are then thrown
        // away, so that each case sees only its own.
        Advance(2);
        TakeMoments();
        Hit(hit.damage, hit.type);
        const auto labels = FindAll<DamageLabelGraphics>();
        EXPECT_EQ(labels.empty() ? "" : labels.front()->valueLabel->Text(), hit.number);
        EXPECT_EQ(ClipOf(EnemyAt()), hit.number.isEmpty() ? "idle" : "damage");
        EXPECT_EQ(FindAll<MissLabelGraphics>().size(), hit.damage == 0);
        EXPECT_EQ(TakeMoments(), hit.moments);
    }
}

// A hit that does nothing says "miss" once the miss's sound has started, on the enemy as on the hero.
TEST_F(EnemyViews, AMissShowsItsWordOnceItsSoundHasStarted) {
    Fight({"{}"});
    const auto isSoundPlaying = [] { return IsEffectPlaying({SoundNames::MISSATTACK}); };
    const Ref<DamageableCharacter> dodgers[] = {EnemyAt()->Enemy, Get<CombatPlayerCharacter>()};
    for (const Ref<DamageableCharacter>& dodger : dodgers) {
        // Forgets the loaded sounds so that the miss has to load its own again. The wait between
        // the two is where the word could appear too early.
        Get<IAudioWrapperService>()->ClearLoadedAudios();
        Advance(2);
        bool isEarly = false;
        dodger->Dodged();
        RunUntil(
            [&] {
                const bool isShown = !FindAll<MissLabelGraphics>().empty();
                // Stays true once a single frame has shown the word without its sound, even if the
                // sound follows.
                isEarly = isEarly || (isShown && !isSoundPlaying());
                return isShown;
            },
            "the word");
        EXPECT_FALSE(isEarly);
    }
}

TEST_F(EnemyViews, TheCounterStanceAnswersHitsButNoOtherDamage) {
    Fight({Doing("other", R"({"type": "ChangeAnimStanceBehavior", "stance": "CounterStance", "Modifier": 3,
                              "enemyCounterBehaviour": {"type": "CounterAttackBehavior"}})")});
    EndTurn();
    // Burning damage leaves the hero at 50, while the same 5 as a hit is answered with 3.
    Hit(5, DamageType::BurningDamage);
    EXPECT_EQ(HeroHp(), 50);
    EXPECT_EQ(ClipsDuring(EnemyAt(), EnemyAt()->ReceiveAttack(5, DamageType::HitDamage, 0)), "damage idle_2");
    EXPECT_EQ(HeroHp(), 47);

    // Leaving the stance turns the enemy around and brings back the ordinary idle. The next hit
    // then goes unanswered.
    EXPECT_EQ(ClipsDuring(EnemyAt(), EnemyAt()->SetUpEventsAssociatedToAnimation(AnimationStance::None, {}, 0)),
              "turn_around idle");
    Hit(5);
    EXPECT_EQ(HeroHp(), 47);
}

TEST_F(EnemyViews, TheBalloonFollowsStatusesAndOnceItsEnemyHasActedOpensOnlyForWhatChangesItsDamage) {
    Fight({Attacker()});
    EXPECT_EQ(Balloon().valueLabel->Text(), "8");
    EXPECT_EQ(Balloon().animator->CurrentState(), TellingStates::TellingIdle);
    // A status that changes the damage updates the number and makes the balloon play its buff
    // state. Removing the status restores the 8.
    Give(SpecialStatus::Weak, 3);
    Advance(0.5);
    EXPECT_LT(Balloon().valueLabel->Text().toInt(), 8);
    EXPECT_EQ(Balloon().animator->CurrentState(), TellingStates::TellingBuffs);
    EnemyAt()->DeactivateStatus(SpecialStatus::Weak);
    EXPECT_EQ(Balloon().valueLabel->Text(), "8");

    // It acts while the balloon is still opening.
    EnemyAt()->UpdateTelling();
    Await(EnemyAt()->ExecuteAction());
    // The power-up comes and goes, so the damage ends where it began and the balloon must be
    // closed a second later. Weak remains on the enemy and opens it.
    Give(SpecialStatus::Powerup, 3);
    EnemyAt()->DeactivateAllStatus();
    EnemyAt()->UpdateTelling();
    Advance(1);
    EXPECT_EQ(Balloon().animator->CurrentState(), TellingStates::TellingOff);
    Give(SpecialStatus::Weak, 3);
    Advance(1);
    EXPECT_EQ(Balloon().animator->CurrentState(), TellingStates::TellingBuffs);

    EndTurn();
    Tap("intent");
    Advance(0.5);
    // Tapping the balloon after a turn opens the tooltip, whose title comes from the attack
    // intention.
    EXPECT_EQ(FindAll<TooltipInfoHolderGraphics>().at(0)->title->Text(), Localize("ui.confirm"));
}

// The flashes that show on any enemy now, each as "enemy index: sign state". A flash counts only while both its sign
// and its kind's holder are shown.
QStringList FlashesShown() {
    QStringList shown;
    for (int index = 0; index < BattleHarness::EnemyCount(); ++index) {
        const Ref<EnemyGraphics> enemy = BattleHarness::EnemyAt(index);
        const EnemyFxGraphics& fx = *enemy->fxAnimator;
        // Success and failure have separate signs but share one holder per kind. The names further
        // down are matched to these pairs by position, so both lists must keep the same order.
        const std::pair<EnemySignGraphics*, QQuickItem*> signs[] = {
            {fx.summonSuccessAnimator, enemy->summonActionAnimHolder},
            {fx.summonFailureAnimator, enemy->summonActionAnimHolder},
            {fx.powerUpSuccessAnimator, enemy->powerUpActionAnimHolder},
            {fx.powerUpFailureAnimator, enemy->powerUpActionAnimHolder},
            {fx.weakSuccessAnimator, enemy->weakActionAnimHolder},
            {fx.weakFailureAnimator, enemy->weakActionAnimHolder}};
        static const char* const kNames[] = {"summoned",        "summon failed", "powered up",
                                             "power-up failed", "weakened",      "weak failed"};
        for (std::size_t sign = 0; sign < std::size(signs); ++sign) {
            if (signs[sign].first->isVisible() && signs[sign].second->isVisible()) {
                shown << QString("%1: %2 %3").arg(index).arg(kNames[sign], signs[sign].first->animator->CurrentState());
            }
        }
    }
    return shown;
}

// Every flash that shows until the condition holds, in order, once each time it starts.
QStringList FlashesUntil(Harness& game, const std::function<bool()>& isDone) {
    QStringList flashes;
    QStringList before;
    game.RunUntil([&] {
        const QStringList now = FlashesShown();
        for (const QString& flash : now) {
            // Only a flash that was absent a frame earlier is added. One that lasts is listed
            // once, and one that goes out and returns is listed twice.
            if (!before.contains(flash)) flashes << flash;
        }
        before = now;
        // Asked after the flashes were noted, so those in the final frame are included.
        return isDone();
    });
    return flashes;
}

TEST_F(EnemyViews, ASummonFillsTheFreeSlotAndFailsForTheRest) {
    // Two enemies leave one of the three slots free, so the first imp finds a place and the second
    // does not.
    Fight({Doing("other", R"({"type": "SummonBehaviour", "enemyNames": ["imp", "imp"]})"), "{}"});
    // Only presses the button. Waiting for the whole turn would let the flashes pass unseen.
    PressEndTurn();
    const QStringList flashes =
        FlashesUntil(*this, [] { return FlashesShown().contains("0: summon failed summon_failed"); });
    // The newcomer flashes in its own slot; the summoner flashes its failure for the imp that found none.
    EXPECT_EQ(flashes, QStringList({"2: summoned summon", "0: summon failed summon_failed"}));
    Settle();
    ASSERT_EQ(EnemyCount(), 3);
    EXPECT_EQ(EnemyAt(2)->currentSlot->SlotPosition, EnemyDirection::Right);
    EXPECT_EQ(HeroHp(), 49) << "the newcomer's Birth passive";
    EXPECT_THAT(FlashesShown(), testing::IsEmpty());
    // After the turn no sign may stay visible, whatever its holder does.
    EXPECT_TRUE(FindAll<EnemySignGraphics>().empty());
}

TEST_F(EnemyViews, APowerUpFlashesOnTheEnemyThatReceivesOrFailsIt) {
    Fight({"{}", "{}"});
    // Different signs can play the same animator state, such as enemy_powerup for both a power-up
    // and Weak. The name in front tells which sign it was.
    const struct {
        const char* what;
        std::function<Routine()> routine;
        QStringList flashes;
    } cases[] = {
        {"received", [] { return EnemyAt(1)->ReceivePowerUp(); }, {"1: powered up enemy_powerup"}},
        {"failed", [] { return EnemyAt(0)->PowerUpFail(); }, {"0: power-up failed summon_failed"}},
        {"weak",
         [] { return EnemyAt(1)->fxAnimator->FxAnimation(true, EnemyAt(1).get(), FxType::Weak); },
         {"1: weakened enemy_powerup"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const RoutineHandle running = test.routine().Start();
        EXPECT_EQ(FlashesUntil(*this, [&] { return !running.IsRunning(); }), test.flashes);
        EXPECT_FALSE(running.IsStopped());
        EXPECT_THAT(FlashesShown(), testing::IsEmpty());
    }
}

TEST_F(EnemyViews, ADeathIsPlayedToItsEndAndMournedUnlessItIsATransformation) {
    Fight({R"({"Passives": [{"Data": "@onDeath", "PassiveTriggedBehaviours": [
                {"type": "TransformBehaviour", "enemyName": "imp"}]}]})",
           R"({"Passives": [{"Data": "@onKill", "PassiveTriggedBehaviours": [
                {"type": "AttackPlayerBehavior", "Modifier": 10}]}]})"});
    const auto enemies = Get<IEnemyManager>();
    // The clips are followed on the enemy that stands in front when the blow is struck.
    const auto kill = [&] {
        return ClipsDuring(enemies->GetFrontlineEnemy(),
                           enemies->ApplyDamageOnFrontlinerEnemy(100, DamageType::HitDamage));
    };
    EXPECT_EQ(kill(), "damage transform idle");
    // The imp's birth attack took 1. Had the transformation counted as a kill, the other enemy
    // would have taken 10 more.
    EXPECT_EQ(HeroHp(), 49);
    // Now the imp itself falls. This is a real death, so the survivor answers with 10.
    EXPECT_EQ(kill(), "damage death");
    EXPECT_EQ(HeroHp(), 39);
    EXPECT_EQ(EnemyCount(), 1);
}

// Each feedback shows its own icon, which plays the state of its name through, and hides it again.
TEST_F(EnemyViews, EachStatusFeedbackPlaysItsOwnIconThrough) {
    Fight({"{}"});
    const auto enemy = EnemyAt();
    EnemyGraphics& view = *enemy;
    // Each routine with its icon and the exact animator state, including the spelling
    // enemy_stickness. The bleed attack deals 0, so the hero must still have 50 hit points at the
    // end.
    const struct {
        std::function<Routine()> feedback;
        EnemySignGraphics* icon;
        QString state;
    } cases[] = {
        {[&] { return view.RustBehaviourFeedback(); }, view.rustIcon, "enemy_rust"},
        {[&] { return view.PoisonBehaviourFeedback(); }, view.poisonIcon, "enemy_poison"},
        {[&] { return view.BleedAttack(0, false, &view, EnemyAnimationsEnum::None); }, view.bleedIcon, "enemy_bleed"},
        {[&] { return view.WeakBehaviourFeedback(); }, view.weakIcon, "enemy_weak"},
        {[&] { return view.ApplyBlind(); }, view.blindIcon, "enemy_blind"},
        {[&] { return view.FearBehaviourFeedback(); }, view.fearIcon, "enemy_fear"},
        {[&] { return view.HealBehaviourFeedback(); }, view.healIcon, "enemy_heal"},
        {[&] { return view.BurnBehaviourFeedback(); }, view.burnIcon, "enemy_burn"},
        {[&] { return view.ApplyStun(); }, view.stunIcon, "enemy_stun"},
        {[&] { return view.ApplyCharm(); }, view.charmIcon, "enemy_charm"},
        {[&] { return view.StickinessBehaviourFeedback(); }, view.stickinessIcon, "enemy_stickness"},
    };
    for (const auto& [feedback, icon, state] : cases) {
        SCOPED_TRACE(state.toStdString());
        const RoutineHandle running = view.Start(feedback());
        QSet<QString> shown;
        double endOfState = 0;
        RunUntil([&] {
            // Collects the states of every visible sign on every frame, so a wrong icon that shows
            // only briefly is caught too.
            for (const EnemySignGraphics* sign : FindAll<EnemySignGraphics>()) {
                shown << sign->animator->CurrentState();
                // Keeps the furthest point reached, where 1 is the end of the state, because the
                // time can no longer be read once the icon is hidden.
                if (sign == icon) endOfState = std::max(endOfState, sign->animator->NormalizedTime());
            }
            return !running.IsRunning();
        });
        EXPECT_EQ(shown, QSet<QString>{state});
        EXPECT_GE(endOfState, 1) << "the icon is hidden only once its state has played through";
        EXPECT_FALSE(icon->isVisible());
        Settle();
    }
    EXPECT_EQ(HeroHp(), 50);
}

TEST_F(EnemyViews, ASequenceReturnsWhenItsEnemyIsDestroyedHalfway) {
    Fight({Attacker(R"("HasTransition": true)"), "{}"});
    const auto enemy = EnemyAt();
    const RoutineHandle casting = enemy->PoisonBehaviourFeedback().Start();
    // The enemy leaves the field while its sequence is under way. The sequence must notice this
    // and return by itself, not run on or need to be stopped.
    Await(Get<IEnemyManager>()->EnemyIsFleeing(enemy.get()));
    Advance(1);
    EXPECT_FALSE(casting.IsRunning());
    EXPECT_FALSE(casting.IsStopped());
}

TEST_F(EnemyViews, HealingAndArmorShowOnlyWhatChanges) {
    Fight({"{}"});
    const auto enemy = EnemyAt();
    // Started and not awaited, so the sign can be looked for at once. At full health there is
    // nothing to heal and no sign appears.
    enemy->Start(enemy->Heal(5, true));
    EXPECT_TRUE(FindAll<EnemySignGraphics>().empty());
    Hit(3);
    Advance(1);
    enemy->Start(enemy->Heal(5, true));
    EXPECT_EQ(FindAll<EnemySignGraphics>().size(), 1);
    // The enemy had lost 3, so a heal of 5 stops at 100.
    EXPECT_EQ(enemy->healthBar->Value(), 100);
    EXPECT_EQ(ClipOf(enemy), "idle");

    // Of the 4 armor, the hit of 3 leaves 1 and the icon stays. The next hit of 1 uses it up and
    // the icon goes.
    Await(enemy->RaiseShield(4, DefenseType::Regular));
    Hit(3);
    Advance(1);
    EXPECT_TRUE(enemy->shieldIcon->isVisible());
    Hit(1);
    Advance(1);
    EXPECT_FALSE(enemy->shieldIcon->isVisible());
}

TEST_F(EnemyViews, QuickChangesOfFocusLeaveEachEnemyOnItsOwnSlot) {
    Fight({"{}", "{}", "{}"});
    // The second tap comes while the first change of focus may still be moving the enemies. In the
    // end the third enemy must be in front.
    Tap("focusRight");
    Tap("focusRight");
    Advance(1);
    std::set<EnemySlotGraphics*> taken;
    for (const auto& enemy : Get<IEnemyManager>()->GetEnemiesList()) {
        taken.insert(enemy->currentSlot);
        EXPECT_EQ(WorldPosition(enemy.get()), WorldPosition(enemy->currentSlot));
        // Only the enemy in front is near, with the value 1. Any other enemy must be exactly at 0,
        // not stuck partway.
        EXPECT_EQ(enemy->property("nearness").toDouble(), enemy == EnemyAt(2) ? 1 : 0);
    }
    // Three different slots, so no two enemies ended up on the same one.
    EXPECT_EQ(taken.size(), 3);
}

TEST_F(EnemyViews, ALineIsShownOnceATurnWhoeverSaysIt) {
    Fight({"{}", "{}"});
    const auto isSpeaking = [](int index) { return EnemyAt(index)->speechGraphics->speechContainer->isVisible(); };
    EnemyAt(0)->SetupSpeech("ui.ok");
    // The same line in the same turn is refused even though another enemy asks for it. The next
    // turn allows it again.
    EnemyAt(1)->SetupSpeech("ui.ok");
    EXPECT_TRUE(isSpeaking(0));
    EXPECT_FALSE(isSpeaking(1));
    EndTurn();
    EnemyAt(1)->SetupSpeech("ui.ok");
    EXPECT_TRUE(isSpeaking(1));
}

}  // namespace
}  // namespace vellmoor
