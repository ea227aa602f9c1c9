/*
 * Checks that what enemies and encounters name exists, and that what the player is told of a move
 * agrees with its steps. Unfold opens nested steps into a flat list, in which CheckSteps looks for
 * missing enemies, cards and fields, while Described turns a step into the words that CheckAction
 * compares with the intention. Conditions are tried out by raising combat events at a counter.
 * Faults go to content.Require, which lets the check run on, so pointers are tested again after
 * they are required; a missing step throws instead.
 */
#include <set>

#include "cards/card_config.h"
#include "combat/enemies/behaviours/enemy_behaviours.h"
#include "combat/engine/conditions.h"
#include "playtest/content_check.h"
#include "run/encounter_config.h"

using namespace vellmoor;

namespace {

using Steps = std::vector<EnemyBehaviourDefinition>;

// Gives null when the step is of another class, so the result can be tested and used within one
// `if`.
template <class T>
const T* As(const EnemyBehaviour& step) {
    return dynamic_cast<const T*>(&step);
}

// The steps, and all that they can run in turn.
std::vector<const EnemyBehaviour*> Unfold(Steps steps) {
    // These pointers own nothing: the content has to keep the steps alive. `steps` works as a
    // stack, so the last step comes out first, and callers must not rely on the order.
    std::vector<const EnemyBehaviour*> found;
    while (!steps.empty()) {
        const EnemyBehaviour* step = steps.back().Behaviour.get();
        steps.pop_back();
        // Thrown rather than required, so that callers can use each pointer in the result without
        // a test. It also catches a null inside a wrapper, since that is pushed like any other
        // step.
        if (!step) throw Error("A step lacks the behaviour that it is to run");
        // Compared by address: a step reached twice is listed once, and steps that lead back to
        // each other still come to an end.
        if (std::ranges::count(found, step) > 0) continue;
        found.push_back(step);
        const auto add = [&](Ref<EnemyBehaviour> inner) { steps.emplace_back().Behaviour = std::move(inner); };
        if (const auto* wrapper = As<EnemyScalableActionBehaviour>(*step)) add(wrapper->behaviour);
        if (const auto* unleash = As<EnemyDoActionBasedOnStatusChargeBehaviour>(*step)) add(unleash->behaviour);
        // With the stance None the counter behaviour is not followed, so it may be missing there;
        // with any other stance a missing one throws above.
        if (const auto* change = As<ChangeAnimStanceBehavior>(*step); change && change->stance != AnimationStance::None)
            add(change->enemyCounterBehaviour);
        if (const auto* random = As<CallWeightedRandomBehaviour>(*step)) {
            for (const auto& entry : random->behaviourPool)
                std::ranges::copy(entry.EnemyBehaviours, back_inserter(steps));
        }
    }
    return found;
}

// The words for a step in an intention's `describes`; none for scenery.
QStringList Described(const EnemyBehaviour& step) {
    static const QStringList kScenery = {"SkipTurnBehaviour",         "EmptyBehaviour",
                                         "PlayAnimationBehaviour",    "ChangeBGMBehaviour",
                                         "SetBackgroundBehaviour",    "StartScreenEffectBehaviour",
                                         "StopScreenEffectBehaviour", "ActivateChargeStatusBehaviour"};
    const auto* change = As<ChangeAnimStanceBehavior>(step);
    // Tested before the wrappers are opened. A wrapper around scenery also yields no words, as it
    // passes on what its inner step gives.
    if (kScenery.contains(step.TypeName()) || (change && change->stance == AnimationStance::None)) return {};
    if (const auto* wrapper = As<EnemyScalableActionBehaviour>(step)) return Described(*wrapper->behaviour);
    // The status comes first, then the inner words: a scalable attack unleashed by a status gives
    // that status's name and "AttackPlayerBehavior". Scenery unleashed this way still leaves the
    // name, so it does not count as scenery. The inner pointer is not tested here; Unfold must
    // have accepted the step before.
    if (const auto* unleash = As<EnemyDoActionBasedOnStatusChargeBehaviour>(step))
        return QStringList(EnumName(unleash->desiredStatus)) + Described(*unleash->behaviour);
    // A scalable attack goes by the same word as a plain one. A random choice is not opened here
    // and goes by its own class name, although Unfold does look into its pool.
    return {step.TypeName() == "EnemyScalableAttackBehaviour" ? "AttackPlayerBehavior" : step.TypeName()};
}

void CheckIntention(Content& content, const EnemyActionIntention& intention, const QString& where) {
    for (const QString& key : {intention.title, intention.description}) content.RequireText(key, where);
    content.Require(!intention.MainImage.isEmpty(), where, "the intention has no MainImage");
}

// CheckSteps has to run on the same Behaviours first: it throws on a missing step, which would be
// dereferenced here.
void CheckAction(Content& content, const EnemyAction& action, const QString& where) {
    content.Require(action.Intention && !action.Behaviours.empty(), where, "needs an Intention and Behaviours");
    if (!action.Intention) return;
    const EnemyActionIntention& intention = *action.Intention;
    CheckIntention(content, intention, where);
    // An intention with neither an asset name nor `describes` is excused from the comparison. A
    // named one is compared even if its `describes` is empty, and then passes only when its steps
    // are all scenery.
    if (intention.AssetName().isEmpty() && intention.describes.isEmpty()) return;

    QStringList described;
    std::set<int> hits;
    bool afterScenery = false;
    for (const EnemyBehaviourDefinition& step : action.Behaviours) {
        const QStringList words = Described(*step.Behaviour);
        // Scenery has to follow the steps with words: an attack and then an animation passes, an
        // animation and then an attack fails unless the intention hides its number. The flag is
        // raised after the test, so it speaks of earlier steps alone.
        content.Require(words.isEmpty() || !afterScenery || intention.hidesNumber, where,
                        "scenery comes after the steps that give the intention its numbers");
        afterScenery |= words.isEmpty();
        described << words;
        // Only a step whose single word is the attack adds its Modifier. An attack unleashed by a
        // status has two words and stays out.
        if (words == QStringList("AttackPlayerBehavior")) hits.insert(step.Modifier);
        // The scalable attack may sit deep inside, even in a random pool, but the Modifier tested
        // is that of the outer step.
        for (const EnemyBehaviour* inner : Unfold({step})) {
            content.Require(inner->TypeName() != "EnemyScalableAttackBehaviour" || step.Modifier == 1, where,
                            "the balloon does not count the Modifier of a scalable attack");
        }
    }
    // Order and repeats both matter: two attacks need the word twice in `describes`.
    content.Require(
        described == intention.describes, where,
        QString("the intention describes [%1], not [%2]").arg(intention.describes.join(", "), described.join(", ")));
    // The set keeps different Modifiers only: hits of 4 and 4 leave one number and pass, 4 and 6
    // leave two and fail. No attack at all passes.
    content.Require(hits.size() <= 1, where, "the balloon shows one number for all its hits");
}

// An absent asset and one of another class both give null and the same fault, so callers have to
// test the result before using it.
Ref<EnemyConfig> RequireEnemy(Content& content, const QString& archive, const QString& name, const QString& where) {
    const auto found = content.assets.find(archive + '/' + name);
    auto enemy = found == content.assets.end() ? nullptr : std::dynamic_pointer_cast<EnemyConfig>(found->second);
    content.Require(enemy != nullptr, where, QString("there is no enemy \"%1\" in %2").arg(name, archive));
    return enemy;
}

// `archive` holds the enemies that the steps may name.
void CheckSteps(Content& content, const Steps& steps, const QString& archive, const QString& where) {
    for (const EnemyBehaviour* step : Unfold(steps)) {
        const QString place = where + ' ' + step->TypeName();
        // A transformation and a summon bring their own bundle with them, whereas the names of a
        // group below are looked up in `archive`.
        if (const auto* change = As<EnemyTransformingBehaviour>(*step))
            RequireEnemy(content, change->enemyBundle, change->enemyName, place);
        if (const auto* summon = As<SummonBehaviour>(*step)) {
            for (const QString& name : summon->enemyNames) {
                const auto enemy = RequireEnemy(content, summon->enemyBundle, name, place);
                // A null enemy passes here, as RequireEnemy has already recorded it. One with a
                // transformation may not be summoned at all, even if only one stands in the fight.
                content.Require(!enemy || !enemy->HasTransformation, place,
                                "could bring a second " + name + ", which transforms");
            }
        }
        if (const auto* group = As<EnemyGroupBehaviour>(*step)) {
            content.Require(!group->listOfEnemies.enemyNames.isEmpty(), place, "has an empty listOfEnemies");
            for (const QString& name : group->listOfEnemies.enemyNames) RequireEnemy(content, archive, name, place);
        }
        if (const auto* rally = As<PowerUpOthersBehaviour>(*step))
            content.Require(rally->ally != nullptr, place, "has no ally");
        if (const auto* tear = As<CountdownWebArmoredBehaviour>(*step))
            content.Require(tear->consumeStatus != nullptr, place, "has no consumeStatus");
        if (const auto* curse = As<AddCardBehaviour>(*step)) {
            content.Require(content.All<CardConfig>().contains("cards/config/neutral/" + curse->cardLoader.name), place,
                            "cardLoader names no neutral card");
        }
    }
}

// A condition on hits names its enemy by text, so it is tried out: one of the archive's enemies must make it count.
void CheckCondition(Content& content, const CombatCondition& condition, const EnemyConfig& owner,
                    const QString& archive, const QString& where) {
    content.Require(condition.Condition != nullptr, where, "has no Condition");
    // A stance condition is only required to exist, since the events raised below are hits,
    // counterattacks and taunts.
    if (!condition.Condition || condition.Condition->TypeName() == "EnemyEnterStanceCondition") return;
    const auto counter = std::make_shared<ConditionCounter>();
    counter->SelfId = 1;
    // The counter has to be watching before the events are raised, and it lives until the end of
    // the method, beyond the last of them.
    condition.Condition->Watch(counter.get());
    for (const auto& [address, enemy] : content.All<EnemyConfig>()) {
        // The slash keeps out archives whose names merely begin alike: "enemy/configs/cave" does
        // not take in "enemy/configs/cave2/".
        if (!address.startsWith(archive + '/')) continue;
        // The owner gets the counter's own SelfId, 1, and the others get 2, so conditions on the
        // enemy itself and conditions on another one can both be met.
        const ConditionArgs args{.enemy = enemy.get(), .turn = 1, .enemyId = enemy.get() == &owner ? 1 : 2};
        CombatEvents::OnEnemyHit(args);
        CombatEvents::OnEnemyCounterAttack(args);
        CombatEvents::OnEnemyTaunted(args);
    }
    // The count is taken over all the events together, so one event with one enemy is enough.
    content.Require(counter->CurrentCounting > 0, where, "names an enemy for which it can never count");
}

void CheckPassiveData(Content& content, const EnemyPassiveDisplayData& data, const QString& where) {
    // Data that is not displayed needs neither texts nor an icon.
    if (!data.displayData) return;
    for (const QString& key : {data.passiveName, data.passiveTooltip}) content.RequireText(key, where);
    content.Require(!data.passiveIcon.isEmpty(), where, "has no passiveIcon");
}

void CheckSpeeches(Content& content, const EnemyConfig& enemy, const QString& archive, const QString& address) {
    // Made anew for each enemy, so two enemies may use the same speech Id.
    std::set<int> ids;
    for (const EnemySpeech& speech : enemy.EnemySpeeches) {
        const QString where = QString("%1 speech %2").arg(address).arg(speech.Id);
        content.Require(ids.insert(speech.Id).second, where, "shares its Id");
        content.RequireText(speech.SpeechText, where);
        content.Require(!speech.SpeechConditions.empty(), where, "is never spoken without SpeechConditions");
        for (const CombatCondition& condition : speech.SpeechConditions) {
            CheckCondition(content, condition, enemy, archive, where);
            // Each condition of such a speech is held to this, not just one of them.
            content.Require(speech.SpeechMoment != SpeechMoments::AutoTrigger || condition.ConditionTarget > 0, where,
                            "an AutoTrigger speech needs a ConditionTarget of at least 1");
        }
    }
}

}  // namespace

CONTENT_CHECK("enemies") {
    // Going through the assets themselves also reaches intentions and passive data that no enemy
    // uses.
    for (const auto& [address, intention] : content.All<EnemyActionIntention>())
        CheckIntention(content, *intention, address);
    for (const auto& [address, data] : content.All<EnemyPassiveDisplayData>())
        CheckPassiveData(content, *data, address);

    for (const auto& [address, enemy] : content.All<EnemyConfig>()) {
        // Cuts off the last part of the address: "enemy/configs/cave/Bat" gives
        // "enemy/configs/cave", where this enemy's groups and conditions look for others.
        const QString archive = address.section('/', 0, -2);
        content.Require(enemy->Name == enemy->AssetName(), address, "Name differs from the asset's name");
        content.RequireText(enemy->Name, address);
        content.Require(enemy->StartingHP > 0 && enemy->sizeClass != EnemySize::None && !enemy->EnemyAnimator.isEmpty(),
                        address, "needs StartingHP, a sizeClass and an EnemyAnimator");
        content.Require(!enemy->ActionsQueue.empty(), address, "has an empty ActionsQueue");
        for (int index = 0; const EnemyAction& action : enemy->ActionsQueue) {
            const QString where = QString("%1 ActionsQueue[%2]").arg(address).arg(index++);
            // This order matters: CheckSteps throws on a missing step before CheckAction reads the
            // steps without a test.
            CheckSteps(content, action.Behaviours, archive, where);
            CheckAction(content, action, where);
        }
        for (int index = 0; const EnemyPassiveDefinition& passive : enemy->Passives.MyPassives) {
            const QString where = QString("%1 Passives[%2]").arg(address).arg(index++);
            content.Require(passive.Data != nullptr, where, "has no Data");
            if (passive.Data) CheckPassiveData(content, *passive.Data, where);
            CheckSteps(content, passive.PassiveTriggedBehaviours, archive, where);
        }
        CheckSpeeches(content, *enemy, archive, address);
        // The rest of the loop concerns transformations alone, so a check for all enemies has to
        // stand above this line.
        if (!enemy->HasTransformation) continue;
        for (const QString& key : {enemy->TransformationName, enemy->TransformationTooltip})
            content.RequireText(key, address);
        content.Require(!enemy->TransformationIcon.isEmpty(), address, "has no TransformationIcon");
        for (const CombatCondition& condition : enemy->TransformationConditions)
            CheckCondition(content, condition, *enemy, archive, address + " TransformationConditions");
    }
}

CONTENT_CHECK("encounters") {
    for (const auto& [address, fight] : content.All<EncounterConfig>()) {
        content.Require(!fight->Enemies.empty() && fight->Enemies.size() <= 3, address, "has one to three Enemies");
        for (const Ref<EnemyConfig>& enemy : fight->Enemies) {
            // Compares pointers, so it counts how often the same configuration stands in the
            // fight; two of an enemy without a transformation are allowed.
            content.Require(!enemy->HasTransformation || std::ranges::count(fight->Enemies, enemy) == 1, address,
                            "holds more than one " + enemy->Name + ", which transforms");
        }
        const QString where = address + " EnemyBehaviours";
        // The encounter's last folder names the archive of its enemies: an address ending in
        // "cave/Fight1" gives "enemy/configs/cave".
        CheckSteps(content, fight->EnemyBehaviours, "enemy/configs/" + address.section('/', -2, -2), where);
        // These steps belong to the fight and not to one enemy. Unfold also finds an actor's step
        // hidden in a wrapper or a random pool.
        for (const EnemyBehaviour* step : Unfold(fight->EnemyBehaviours))
            content.Require(!As<EnemyActorBehaviour>(*step), where, step->TypeName() + " needs an acting enemy");
    }
}
