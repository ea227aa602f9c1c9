/*
 * Plays whole battles and checks what the hero's side of the screen shows: armor, hit points, the
 * face, the attack label and the combo that played cards charge. Tests start a battle from a
 * setup, act through services, cards or taps, let time pass, and then compare widgets with the
 * hero's and the combo manager's numbers. Await finishes a routine before the next line, while
 * RunUntil, Step and Advance let a test look at a state halfway through. TakeMoments hands over
 * the trigger moments gathered since its last call, so a test calls it once to drop earlier ones
 * before it counts.
 */
#include "combat/combos/combo_config.h"
#include "combat/combos/combo_interface_graphics.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hero/combat_player_character.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/hero/player_animator_graphics.h"
#include "combat/presentation/combatant_widgets.h"
#include "combat/statuses/i_status_service.h"
#include "content/archives/bundle_resources.h"
#include "platform/services/preferences.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "support/battle_test.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using enum TriggerExecutionMoment;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class HeroInBattle : public BattleTest {
protected:
    static Ref<InCombatPlayerCharacterGraphics> Hero() { return Get<InCombatPlayerCharacterGraphics>(); }
    // The mood is whatever follows the last underscore of the animator's state name, so a state
    // ending in "_hurt02" reads as "hurt02".
    static QString Mood() { return Hero()->animator->animator->CurrentState().section('_', -1); }

    void Give(SpecialStatus status, int charges, int value = 0) {
        Await(Get<IStatusService>()->ApplyBehaviourStatus(status, StatusOwner::Player, charges, value, false));
    }
    // Self-inflicted damage needs no attacker and raises no hit moments, which makes it the plain
    // way to bring the hero down to a chosen number of hit points.
    void Hurt(int damage) { Await(Hero()->ApplyDamageOnPlayer(damage, DamageType::SelfInflicted)); }
};

TEST_F(HeroInBattle, ArmorTokensAreWorthTheDefenseAndAbsorbTheEnemysHit) {
    Start({.enemies = {R"({"ActionsQueue": [{"Intention": {"type": "EnemyAttackIntention"},
                                             "Behaviours": [{"type": "AttackPlayerBehavior", "Modifier": 15}]}]})"},
           .defense = 3});
    // Two tokens at a defense of 3 are worth 6 armor, and the shield adds its own 2 unmultiplied,
    // which gives the 8 on the label.
    Get<CombatPlayerCharacter>()->GainArmor(2);
    Get<CombatPlayerCharacter>()->GainASpecificNumberOfShield(2);
    EXPECT_EQ(Hero()->armor->armorValue->Text(), "8");

    PressEndTurn();
    // Stops while the hit is still playing, because the damage face is checked before Settle lets
    // the scene come to rest. The number shows what got past the armor, 15 - 8 = 7.
    RunUntil([this] { return Find<DamageLabelGraphics>("DamageLabelGraphics") != nullptr; }, "the damage number");
    EXPECT_EQ(FindAll<DamageLabelGraphics>().front()->valueLabel->Text(), "7");
    EXPECT_EQ(Mood(), "damage");
    Settle();
    EXPECT_EQ(Hero()->healthbar->bar->captionLabel->Text(), "43/50");
    // This counts the full hit of 15, including the 8 that the armor took.
    EXPECT_EQ(Get<CombatPlayerCharacter>()->LastCumulativeDamage, 15);
}

TEST_F(HeroInBattle, AContinuedRunKeepsItsWounds) {
    Start({.hp = 30});
    Get<IProgressionManager>()->UpdateCurrentPlayerHp(12);
    // A new character is built from the saved progress: the current hit points come from the
    // update to 12, while the total stays at 30.
    const auto hero = Await(CombatPlayerCharacter::CreateInstance());
    EXPECT_EQ(std::pair(hero->CurrentHP, hero->TotalHP), std::pair(12, 30));
}

TEST_F(HeroInBattle, AHitNeedsALivingAttackerAndOnlyARealOneRaisesItsMoments) {
    Start({});
    // Drops the moments raised by the start of the battle, so that the checks below see only what
    // the hits cause.
    TakeMoments();
    const auto enemy = EnemyAt();
    const auto bothMoments = ElementsAre(OnPlayerHitBeforeSignificantDamage, OnPlayerHitAfterSignificantDamage);

    // A hit for 0 shows a miss label and raises neither moment. The thorns damage of 2 and the
    // self-inflicted 3 do cost hit points, 50 - 5 = 45, but are silent as well.
    Await(Hero()->ApplyDamageOnPlayer(0, DamageType::HitDamage, enemy.get()));
    RunUntil([&] { return FindAll<MissLabelGraphics>().size() == 1; }, "the miss");
    Await(Hero()->ApplyDamageOnPlayer(2, DamageType::ThornsDamage, enemy.get()));
    Hurt(3);
    EXPECT_THAT(TakeMoments(), IsEmpty());
    EXPECT_EQ(HeroHp(), 45);

    Await(Hero()->ApplyDamageOnPlayer(4, DamageType::HitDamage, enemy.get()));
    EXPECT_THAT(TakeMoments(), bothMoments);
    // Without an attacker the hit for 9 still raises both moments but takes nothing: the hero
    // stays at 45 - 4 = 41.
    Await(Hero()->ApplyDamageOnPlayer(9, DamageType::HitDamage));
    EXPECT_THAT(TakeMoments(), bothMoments);
    EXPECT_EQ(HeroHp(), 41);
}

TEST_F(HeroInBattle, TheFaceAndTheAttackLabelFollowTheHerosCondition) {
    Start({.attack = 8, .hp = 30});
    // The pairs sit on both sides of each change of face. With 30 hit points, 15 is still idle and
    // 14 is hurt01; 8 is still hurt01 and 7 is hurt02. They must run downwards, because each step
    // hurts by the difference from the current hit points.
    for (const auto& [hp, mood] : {std::pair{15, "idle"}, {14, "hurt01"}, {8, "hurt01"}, {7, "hurt02"}}) {
        Hurt(HeroHp() - hp);
        // Gives the short-lived damage face time to make way for the lasting one.
        Advance(1);
        EXPECT_EQ(Mood(), mood) << hp;
    }
    Give(SpecialStatus::Fear, 1);
    Hero()->ApplyFear();
    Settle();
    EXPECT_EQ(Mood(), "fear");
    EXPECT_EQ(Hero()->attack->Text(), "0");
    // The single charge of Fear wears off with the turn, so the face returns to the one for 7 hit
    // points and the label to the full attack.
    EndTurn();
    EXPECT_EQ(Mood(), "hurt02");
    EXPECT_EQ(Hero()->attack->Text(), "8");
}

TEST_F(HeroInBattle, TheIdleStartsAgainWheneverItIsAskedFor) {
    Start({});
    Advance(1.3);
    Animator& face = *Hero()->animator->animator;
    ASSERT_GT(face.NormalizedTime(), 0);
    // The idle state is already playing here, so the call has to rewind it rather than leave it
    // running.
    Hero()->animator->UpdateIdleAnimation();
    EXPECT_EQ(face.NormalizedTime(), 0);
}

TEST_F(HeroInBattle, AHealThatIsCutShortStillEnds) {
    Start({});
    Hurt(10);
    // The heal is started but not awaited, so the next hit lands while it runs. It must still end,
    // raise its moment and count in full: 50 - 10 + 4 - 1 = 43.
    const RoutineHandle heal = Hero()->Start(Hero()->ApplyHeal(4));
    Hurt(1);
    Step(2);
    EXPECT_FALSE(heal.IsRunning());
    EXPECT_THAT(TakeMoments(), Contains(OnHealAppliedOnPlayerInCombat));
    EXPECT_EQ(Mood(), "damage");
    EXPECT_EQ(HeroHp(), 43);
}

TEST_F(HeroInBattle, AHealAfterDeathDoesNotRevive) {
    Start({});
    Hurt(50);
    Await(Hero()->ApplyHeal(10));
    EXPECT_TRUE(Get<CombatPlayerCharacter>()->IsDead());
    EXPECT_EQ(Mood(), "dead");
    RunUntil(IsOver, "the defeat");
}

// Both heroes' sequences are red, red, blue here.
class Combo : public HeroInBattle {
protected:
    static Ref<IComboManager> Manager() { return Get<IComboManager>(); }
    static int Filled() { return Manager()->GetComboFulfilledComboRequirements(); }
    // Drops only the text before the first underscore, so a look such as "blocked_idle" stays
    // whole, unlike in Mood().
    QString ButtonLook() { return FindAll<ComboInterfaceGraphics>().at(0)->animator->CurrentState().section('_', 1); }

    // The left slot gets these cards in turn: R hits once, B and G do nothing.
    void Deal(const QString& colours, BattleSetup setup = {}) {
        // Only R, B and G are known here; at() throws for another letter.
        const std::map<QChar, QString> cards{
            {'R', R"([{"Behaviour": "@cards/steps/hit", "Modifier": 1}])"},
            {'B', R"({"CardType": "Blue", "CardBehaviour": ["@cards/steps/discard"]})"},
            {'G', R"({"CardType": "Green", "CardBehaviour": ["@cards/steps/discard"]})"}};
        for (const QChar colour : colours) setup.deck << cards.at(colour);
        // The two blank cards go in behind the first one to fill the other slots of the opening
        // hand. "RRB" becomes R, blank, blank, R, B, and each card played from the left is
        // replaced by the next colour. At least one colour is needed for the insertion point to
        // exist.
        setup.deck.insert(1, 2, "[]");
        setup.deckSize = 14;
        setup.prepare = [] {
            for (const char* archive : {"combo/config/swordsman", "combo/config/witch"}) {
                BundleResources::LoadAllAssets<ComboConfig>(archive).at(0)->Sequence = {CardType::Red, CardType::Red,
                                                                                        CardType::Blue};
            }
        };
        Start(setup);
        // Keeps the cards from being held back by a lack of action points.
        Get<IActionCounter>()->EarnActionPoints(20);
    }
    void PlayCards(int count) {
        while (count-- > 0) Play();
    }
    void Unleash() {
        Tap("comboButton");
        // Lets the combo raise the touch blocker first; otherwise the wait below could end before
        // anything has begun. When the button does nothing, the wait simply passes.
        Advance(0.2);
        RunUntil([] { return IsOver() || !Get<ITouchBlockerService>()->IsBlocked(); }, "the combo's end");
        Settle();
    }
};

TEST_F(Combo, TheSwordsmanRepeatsTheHitsThatChargedItHoweverOftenTheButtonIsPressed) {
    Deal("RRBRG");
    PlayCards(2);
    // Two of three colours are filled, so the tap must do nothing: the enemy has lost just the two
    // hits of 6.
    Unleash();
    EXPECT_EQ(EnemyHp(), 88);

    // Once it is ready, no card breaks it and no hit counts; what is added outright does.
    PlayCards(3);
    EXPECT_EQ(ButtonLook(), "idle");
    EXPECT_EQ(Manager()->GetCounter(), 2);
    Manager()->IncreaseCounter(1);
    EXPECT_EQ(FindAll<ComboInterfaceGraphics>().at(0)->counterText->Text(), "3");

    TakeMoments();
    // The point is looked up once, so the second press lands on the same spot even though the
    // first has already set off the combo.
    const QPointF button = *ReachablePoint(Find("comboButton"));
    for (int press = 0; press < 2; ++press) Press(button), Release(button);
    RunUntil([this] { return !FindAll<ComboPopupGraphics>().empty(); }, "the combo's popup");
    RunUntil([] { return Filled() == 0; }, "the flurry");
    Settle();
    // The fourth card's own hit brought 88 down to 82. The flurry then strikes once per counted
    // hit, 3 times for 6.
    EXPECT_EQ(EnemyHp(), 82 - 3 * 6);
    EXPECT_EQ(std::ranges::count(TakeMoments(), OnComboAttackPerformed), 3);
    EXPECT_EQ(Manager()->GetCounter(), 0);
    EXPECT_EQ(ButtonLook(), "deactivated");
    EXPECT_THAT(
        SentEvents("combo_activation"),
        ElementsAre(testing::ResultOf([](const QString& sent) { return sent.section(", ", -1); }, "turn_index=1")));
}

TEST_F(Combo, AWrongColourEmptiesTheSequenceAndTheCounter) {
    Deal("RRRR");
    PlayCards(2);
    EXPECT_EQ(std::pair(Filled(), Manager()->GetCounter()), std::pair(2, 2));
    // The third red stands where blue is due. It clears both numbers and does not itself count as
    // the start of a new sequence; the next red does.
    Play();
    EXPECT_EQ(std::pair(Filled(), Manager()->GetCounter()), std::pair(0, 0));
    Play();
    EndTurn();
    EXPECT_EQ(std::pair(Filled(), Manager()->GetCounter()), std::pair(1, 1));

    Await(Manager()->SpendFulfilledComboRequirements());
    EXPECT_EQ(Filled(), 0);
}

TEST_F(Combo, AFlurryThatWinsTheBattleLeavesNothingBehind) {
    Deal("R", {.enemies = {R"({"StartingHP": 10})", R"({"StartingHP": 6})"}});
    Preferences::SetInt("SkipCombo", 0);
    // Nine hits of 6 are far more than the 16 hit points on the field, so the battle is won with
    // hits left over. Those must not keep the blocker, the combo or the counter alive.
    Manager()->IncreaseCounter(9);
    Await(Manager()->ForceFulfillCompletely());
    Tap("comboButton");
    RunUntil([this] {
        // Checked on each poll, so a popup that shows only briefly is caught too.
        EXPECT_THAT(FindAll<ComboPopupGraphics>(), IsEmpty());
        return IsOver();
    });
    Advance(5);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    EXPECT_FALSE(Manager()->IsComboActive());
    EXPECT_EQ(Manager()->GetCounter(), 0);
    EXPECT_EQ(Mood(), "idle");
}

TEST_F(Combo, ALockHoldsTheButtonForItsTurns) {
    Deal("RRB");
    PlayCards(3);
    Give(SpecialStatus::SpecialLocked, 2);
    // Makes the button take in the lock that was just applied.
    Manager()->UpdateComboCoolDown();
    for (int turn = 0; turn < 2; ++turn) {
        Unleash();
        EXPECT_EQ(ButtonLook(), "blocked_idle");
        EXPECT_EQ(EnemyHp(), 88);
        EndTurn();
    }
    EXPECT_EQ(ButtonLook(), "idle");
    Unleash();
    EXPECT_EQ(EnemyHp(), 76);
}

TEST_F(Combo, TheFirstOneIsExplainedBeforeItCanBeUsed) {
    Deal("RRB");
    Await(Get<ITutorialService>()->ResetSeen(TutorialKey::FirstComboActivation));
    PlayCards(2);
    // The card is only let go here, so that the test can wait for the tutorial this third colour
    // brings up.
    ReleaseCard(0);
    RunUntil([this] { return Find("TutorialGraphics") != nullptr; }, "the tutorial");
    while (Find("TutorialGraphics")) {
        if (const auto buttons = Tappables(); !buttons.empty()) Tap(buttons.back());
        Advance(1);
    }
    Settle();
    Unleash();
    EXPECT_EQ(EnemyHp(), 76);
}

TEST_F(Combo, OneThatAnEmblemCompletesLightsUpWithoutTheExplanation) {
    Deal("R");
    Await(Get<ITutorialService>()->ResetSeen(TutorialKey::FirstComboActivation));
    // Started without waiting: a routine held up by a tutorial would show as still running after
    // two seconds instead of blocking the test.
    const RoutineHandle filling = Get<IComboManager>()->ForceFulfillCompletely().Start();
    Advance(2);
    EXPECT_FALSE(filling.IsRunning());
    EXPECT_EQ(Find("TutorialGraphics"), nullptr);
    EXPECT_TRUE(Manager()->IsComboActive());
}

TEST_F(Combo, TheWitchAscendsOnceUntilSheIsRevived) {
    Deal("RRBRG", {.hero = Character::Witch, .attack = 8});
    const auto isTransformed = [] { return Hero()->animator->figure->Source().endsWith("transformed"); };
    PlayCards(3);
    Unleash();
    EXPECT_TRUE(isTransformed());
    EXPECT_EQ(ChargesOf(*Get<IStatusHolderGraphics>(), SpecialStatus::Archon), 99);
    EXPECT_EQ(Hero()->defense->Text(), "0");

    PlayCards(2);
    const int ascendedAttack = Hero()->attack->Text().toInt();
    EXPECT_GT(ascendedAttack, 8);
    // The two red cards before the change took 2 * 8, leaving 84. The next red hits with the
    // raised attack and the green one does nothing.
    EXPECT_EQ(EnemyHp(), 84 - ascendedAttack);
    // A second tap while transformed is ignored, so the list of sent events still holds just one
    // activation.
    Unleash();
    EXPECT_EQ(SentEvents("combo_activation").size(), 1);
    EXPECT_EQ(ButtonLook(), "deactivated");

    Await(Get<ICombatInitializer>()->ReviveCharacter(0.5));
    Settle();
    EXPECT_FALSE(isTransformed());
    // Revival alone makes the combo ready again; no card is played in between.
    EXPECT_EQ(ButtonLook(), "idle");
    Unleash();
    EXPECT_TRUE(isTransformed());
}

}  // namespace
}  // namespace vellmoor
