/*
 * Holds an enemy's place in its action queue and the conditions behind its transformations and
 * speeches. The constructor registers those conditions with IConditionService under generated
 * identifiers; checks, subscriptions and removal rebuild the same identifiers from the config. The
 * identifiers must therefore come out the same for the whole life of the enemy. RemoveConditions
 * takes back whatever the constructor registered.
 */
#include "combat/enemies/enemy.h"

#include "combat/engine/conditions.h"
#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"

namespace vellmoor {
namespace {

// Identifiers and conditions are matched by index, so there must be at least as many conditions as
// identifiers. An empty identifier list registers nothing.
void Register(const QStringList& identifiers, const std::vector<CombatCondition>& conditions, int enemyId) {
    for (int index = 0; index < identifiers.size(); ++index) {
        const CombatCondition& condition = conditions[index];
        Get<IConditionService>()->AddCondition(identifiers[index], *condition.Condition, condition.ConditionTarget,
                                               enemyId);
    }
}

void Unregister(const QStringList& identifiers) {
    for (const QString& identifier : identifiers) Get<IConditionService>()->RemoveCondition(identifier);
}

bool Holds(const QString& identifier) {
    return Get<IConditionService>()->CheckCondition(identifier);
}

}  // namespace

// The parameter has been moved from by the time the sounds are set, so they read the member
// `Config`, which has to be declared before them in the class.
Enemy::Enemy(Ref<EnemyConfig> config, int enemyId)
    : Config(std::move(config)),
      DeathSound(EnumName(Config->DeathSound)),
      AttackSound(EnumName(Config->AttackSound)),
      EnemyID(enemyId) {
    // Thrown before any condition is registered, so a failed construction leaves none behind. It
    // also keeps SetTurn from dividing by zero.
    if (Config->ActionsQueue.empty()) throw Error("The enemy " + Config->Name + " has no actions");
    Setup(Get<IStatsCalculatorService>()->GetEnemyHP(Config->StartingHP));
    Register(TransformConditionIdentifiers(), Config->TransformationConditions, EnemyID);
    for (const EnemySpeech& speech : Config->EnemySpeeches)
        Register(SpeechConditionIdentifiers(speech), speech.SpeechConditions, EnemyID);
}

void Enemy::SetTurn(int turn) {
    const int length = static_cast<int>(Config->ActionsQueue.size());
    // Wraps in both directions: with 3 actions, turn 3 becomes 0, and turn -1 becomes 2, because
    // C++ gives -1 % 3 as -1.
    turn_ = (turn % length + length) % length;
}

Routine Enemy::ExecuteAction(Ref<View> enemyView) {
    co_await ExecuteBehaviours(NextAction().Behaviours, enemyView);
    // The turn advances only after the steps have finished, so NextAction still gives the running
    // action while they run.
    SetTurn(turn_ + 1);
}

bool Enemy::CheckForTransformations() const {
    // Every condition has to hold here, while one is enough for a speech. A transforming enemy
    // with an empty condition list passes at once.
    return Config->HasTransformation && std::ranges::all_of(TransformConditionIdentifiers(), Holds);
}

bool Enemy::LookForTransformations() {
    if (!CheckForTransformations()) return false;
    // A successful look uses the conditions up, so the caller must act on `true`;
    // CheckForTransformations asks without this effect.
    Unregister(TransformConditionIdentifiers());
    return true;
}

void Enemy::SubscribeToSpeeches(std::function<void(QString)> speak) {
    for (const EnemySpeech& speech : Config->EnemySpeeches) {
        if (speech.SpeechMoment != SpeechMoments::AutoTrigger) continue;
        const QStringList identifiers = SpeechConditionIdentifiers(speech);
        // Captures copies, so the callback does not depend on this loop's variables. It is
        // subscribed to each condition of the speech, and the first to fire removes them all, so
        // that the others do not repeat the text.
        const auto speakOnce = [speak, identifiers, text = speech.SpeechText] {
            speak(text);
            Unregister(identifiers);
        };
        for (const QString& identifier : identifiers)
            Get<IConditionService>()->SubscribeActionToCondition(identifier, this, speakOnce);
    }
}

// The first match in config order wins, and a speech without conditions is never chosen. The
// pointer leads into the config's list and stays valid only as long as that list is unchanged.
const EnemySpeech* Enemy::CheckForSpeeches(SpeechMoments moment) const {
    for (const EnemySpeech& speech : Config->EnemySpeeches) {
        if (speech.SpeechMoment == moment && std::ranges::any_of(SpeechConditionIdentifiers(speech), Holds))
            return &speech;
    }
    return nullptr;
}

QString Enemy::LookForSpeeches(SpeechMoments moment) {
    const EnemySpeech* speech = CheckForSpeeches(moment);
    if (!speech) return {};
    // Removes all conditions of the speech, not only the one that held. Other speeches for the
    // same moment stay registered for later calls.
    Unregister(SpeechConditionIdentifiers(*speech));
    return speech->SpeechText;
}

void Enemy::RemoveConditions() {
    for (const EnemySpeech& speech : Config->EnemySpeeches) Unregister(SpeechConditionIdentifiers(speech));
    Unregister(TransformConditionIdentifiers());
}

// These carry no enemy number, so a battle holds one enemy of a transforming kind at a time.
QStringList Enemy::TransformConditionIdentifiers() const {
    QStringList identifiers;
    // For an enemy that does not transform the list is empty, even if its config has conditions,
    // so registering and removing both do nothing.
    for (int index = 0; Config->HasTransformation && index < std::ssize(Config->TransformationConditions); ++index)
        identifiers << QString("%1_transformation_%2").arg(Config->Name).arg(index);
    return identifiers;
}

// The enemy number at the end keeps two enemies of one kind apart: name "Rat", speech 2, condition
// 0 and enemy 5 give "Rat_speech_2_0_5".
QStringList Enemy::SpeechConditionIdentifiers(const EnemySpeech& speech) const {
    QStringList identifiers;
    for (int index = 0; index < std::ssize(speech.SpeechConditions); ++index)
        identifiers << QString("%1_speech_%2_%3_%4").arg(Config->Name).arg(speech.Id).arg(index).arg(EnemyID);
    return identifiers;
}

}  // namespace vellmoor
