/*
 * Checks how one combatant turns damage and healing into lost hit points, spent armor and events,
 * and how the widgets that show such changes animate and clear away. The Combatant tests build a
 * DamageableEnemy directly, await its damage routine and read its fields. The BattleWidgets tests
 * boot the game, load widgets from QML and move game time on between a change and its check, so
 * the durations are part of what is tested.
 */
#include "combat/enemies/views/speech_service.h"
#include "combat/hero/combat_character.h"
#include "combat/presentation/combatant_widgets.h"
#include "combat/presentation/screen_effects_service.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "platform/scene/placement.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

using Combatant = EngineTest;

TEST_F(Combatant, TakesDamageByItsKind) {
    using enum DamageType;
    struct Case {
        int damage;
        DamageType type;
        int lost;
        int armorLeft;
        QString events;
    };
    // Each against 10 hit points and 5 armor.
    const std::vector<Case> cases{
        {7, HitDamage, 2, 0, "armor hp "},     {4, ThornsDamage, 0, 1, "armor "},
        {6, CounterAttack, 1, 0, "armor hp "}, {7, PoisonDamage, 7, 5, "hp "},
        {3, SelfInflicted, 3, 5, "hp "},       {15, TrueDamage, 10, 5, "hp died "},
        {0, HitDamage, 0, 5, "armor miss "},   {-4, HitDamage, 0, 5, "armor miss "},
        {-4, BleedDamage, 0, 5, "miss "},
    };
    for (const Case& hit : cases) {
        SCOPED_TRACE(Format("{0} {1}", hit.damage, EnumName(hit.type)).toStdString());
        const auto target = std::make_shared<DamageableEnemy>();
        target->Setup(10);
        target->GainArmor(5);
        // A fresh target and string for each case. The handlers append in the order they are
        // called, so one comparison covers which events came, how often and in what order.
        QString events;
        target->OnCharacterArmorAffected.Subscribe(target, [&] { events += "armor "; });
        target->OnCharacterHPAffected.Subscribe(target, [&] { events += "hp "; });
        target->OnCharacterDodged.Subscribe(target, [&] { events += "miss "; });
        target->OnCharacterDied.Subscribe(target, [&] { events += "died "; });

        // The routine returns the hit points lost, not the damage dealt: 7 of HitDamage against 5
        // armor gives 2, and 15 of TrueDamage gives 10, all the target had.
        EXPECT_EQ(Await(target->ApplyDamage(hit.damage, hit.type)), hit.lost);
        EXPECT_EQ(target->CurrentHP, 10 - hit.lost);
        EXPECT_EQ(target->Armor, hit.armorLeft);
        // Counts the damage as dealt, including what armor took or what exceeded the hit points:
        // 15 for the TrueDamage case, but 0 for a negative hit.
        EXPECT_EQ(target->CumulativeDamage, std::max(hit.damage, 0));
        EXPECT_EQ(events, hit.events);
    }
}

TEST_F(Combatant, DiesOnceAndIsHealedBackUpToItsMaximum) {
    const auto target = std::make_shared<DamageableEnemy>();
    target->Setup(10);
    int deaths = 0;
    target->OnCharacterDied.Subscribe(target, [&] { ++deaths; });
    Await(target->ApplyDamage(10, DamageType::HitDamage));
    // The target is already at 0 hit points, so this hit costs nothing and must not announce a
    // second death.
    EXPECT_EQ(Await(target->ApplyDamage(3, DamageType::HitDamage)), 0);
    EXPECT_EQ(deaths, 1);

    // Healing from 0 revives the target and stops at the maximum: 13 gives 10.
    target->ApplyHeal(13);
    EXPECT_FALSE(target->IsDead());
    EXPECT_EQ(target->CurrentHP, 10);
}

class BattleWidgets : public GameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(BattleWidgets, AHitSoonAfterAHealLeavesTheBarAtTheHitPoints) {
    const auto health = LoadQml<HealthbarGraphics>("Healthbar {}");
    const auto shown = [&] { return std::pair(health->bar->Value(), health->bar->Trail()); };
    health->Setup(50, 20);
    health->SetValue(40);
    // After a heal from 20 to 40 the trail jumps ahead while the bar still waits at 20. The next
    // hit must arrive inside this wait.
    Advance(0.3);
    EXPECT_EQ(shown(), std::pair(20.0F, 40.0F));

    health->SetValue(30);
    EXPECT_EQ(shown(), std::pair(30.0F, 40.0F));
    // Long enough for the heal's delayed rise to have happened. Were it still pending after the
    // hit, the bar would end at 40 instead of 30.
    Advance(1);
    EXPECT_EQ(shown(), std::pair(30.0F, 30.0F));
    EXPECT_EQ(health->bar->captionLabel->Text(), "30/50");
}

TEST_F(BattleWidgets, TheShieldActsOutEachChange) {
    const auto shield = LoadQml<ArmorDisplayGraphics>("ArmorDisplay {}");
    // Armor value, state suffix and label, applied in sequence, so each state depends on the value
    // before. Going to 0 plays "out" and leaves the last number, 5, on the label.
    const std::vector<std::tuple<int, QString, QString>> changes{
        {3, "in", "3"}, {25000, "moreshield", "25k"}, {5, "dammage", "5"}, {0, "out", "5"}};
    for (const auto& [armor, state, text] : changes) {
        shield->SetArmor(armor);
        EXPECT_EQ(shield->animator->CurrentState(), "playershield_" + state);
        EXPECT_EQ(shield->armorValue->Text(), text);
    }
    Advance(1);
    EXPECT_EQ(Find("shield")->opacity(), 0);
}

TEST_F(BattleWidgets, NumbersAndImpactsClearThemselvesAway) {
    const auto anchor = LoadQml("Item { x: 200; y: 300 }");
    DamageLabelGraphics::Show(anchor.get(), 7);
    MissLabelGraphics::Show(anchor.get());
    ImpactAnimationGraphics::Show(anchor.get(), "character/avatar/swordsman/impact_single", true);
    ImpactAnimationGraphics::Show(anchor.get(), "character/avatar/swordsman/impact_area", false);
    Advance(0.2);
    EXPECT_EQ(ChildrenOf(anchor.get()).size(), 4);
    Advance(1);
    EXPECT_EQ(ChildrenOf(anchor.get()).size(), 0);
}

TEST_F(BattleWidgets, EachLineIsSaidOnceAndForItsFullTime) {
    GameServices::RegisterService<ISpeechService>(std::make_shared<SpeechService>());
    const auto speech = LoadQml<SpeechBubbleGraphics>("SpeechBubble { z: 900; x: 270; y: 300; timeToEndInSeconds: 2 }");
    speech->SetupSpeech("Halt!");
    Advance(1.5);
    speech->SetupSpeech("Who goes there?");
    // Three seconds after the first line, whose two seconds are over, but only 1.5 into the
    // second. The bubble stays open only if the new line restarted the time.
    Advance(1.5);
    EXPECT_TRUE(speech->speechContainer->isVisible());
    Tap("skipSpeech");
    Advance(0.3);
    speech->SetupSpeech("Halt!");
    EXPECT_FALSE(speech->speechContainer->isVisible());
}

TEST_F(BattleWidgets, NoScreenEffectOutlivesItsKeyOrTheBattle) {
    const auto holder = LoadQml("Item {}");
    const auto effects = std::make_shared<ScreenEffectsService>(nullptr, holder.get());
    const auto mist = std::make_shared<ScreenEffectConfig>();
    mist->Image = "screen-effects/common/fog";
    // Steps the game once before counting, so that items which go away with the next frame are not
    // counted.
    const auto count = [&] {
        Step();
        return ChildrenOf(holder.get()).size();
    };
    Await(effects->StartEffect("mist", mist, ScreenEffectLayer::OverCombat));
    Await(effects->StartEffect("mist", mist, ScreenEffectLayer::BehindEnemies));
    EXPECT_EQ(count(), 1);
    Await(effects->StopEffect("mist"));
    EXPECT_EQ(count(), 0);

    ExpectError("Effect Prefab is null");
    Await(effects->StartEffect("nothing", nullptr, ScreenEffectLayer::OverCombat));
    Await(effects->StopEffect("nothing"));

    // Outlives the disposal below, so the effects must vanish because of that call and not because
    // their lifetime ended.
    const Lifetime battle;
    StartCoroutine(CoroutineFlag::ScreenEffect, effects->StartEffect("mist", mist, ScreenEffectLayer::OverCombat),
                   battle);
    StartCoroutine(CoroutineFlag::ScreenEffect, effects->PlayOneShotEffect(mist, ScreenEffectLayer::BehindEnemies),
                   battle);
    EXPECT_EQ(count(), 2);
    effects->DisposeAllEffects();
    EXPECT_EQ(count(), 0);
}

}  // namespace
}  // namespace vellmoor
