/*
 * Builds a playable card from its config and runs its steps one after another. Playing and drawing
 * go through the same Run and share one stop flag, which is cleared whenever a run ends.
 */
#include "cards/card.h"

#include <QScopeGuard>

#include "cards/behaviours/card_behaviour.h"

namespace vellmoor {

// Config has to stay the first member declared: the others are initialised from it, and both step
// lists are references into it that live only as long as it does.
Card::Card(Ref<CardConfig> config)
    : Config(std::move(config)),
      Name(Config->Name()),
      CardText(Config->CardText()),
      Image(Config->Image),
      CardType(Config->CardType),
      CardRarity(Config->CardRarity),
      CardBehaviours(Config->CardBehaviour),
      OnDrawCardBehaviours(Config->OnDrawCardBehaviour) {}

Routine Card::ExecuteCardEvents(Ref<View> cardView) {
    return Run(&CardBehaviours, std::move(cardView));
}

Routine Card::ExecuteOnDrawCardEffects(Ref<View> cardView) {
    return Run(&OnDrawCardBehaviours, std::move(cardView));
}

Routine Card::Run(const std::vector<CardBehaviourDefinition>* steps, Ref<View> cardView) {
    // Also when the play is cut short, or the card would do nothing the next time.
    const auto clearStop = qScopeGuard([this] { shouldStop_ = false; });
    for (const CardBehaviourDefinition& step : *steps) {
        // Tested between steps, so the step that asked for the stop still finishes.
        if (shouldStop_) break;
        co_await step.ExecuteBehaviour(cardView);
    }
}

QString Card::GetFullTooltipText(const CardConfig& config) {
    QStringList parts;
    for (const CardBehaviourDefinition& step : config.CardBehaviour) {
        parts << step.Behaviour->GetTooltipText(step.Modifier);
    }
    if (!parts.empty() && parts.front().trimmed().isEmpty()) parts.front().clear();
    return parts.join(u' ');
}

}  // namespace vellmoor
