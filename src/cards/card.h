#pragma once

#include "cards/card_config.h"
#include "cards/card_list.h"

namespace vellmoor {

// A card in a run. Decks and piles tell cards apart by identity; its texts keep the language it was made in.
class Card : public Shared {
public:
    explicit Card(Ref<CardConfig> config);

    Routine ExecuteCardEvents(Ref<View> cardView);
    Routine ExecuteOnDrawCardEffects(Ref<View> cardView);
    // Skips the steps after the one that is running.
    void StopCardBehavioursList() { shouldStop_ = true; }

    QString TooltipText() const { return GetFullTooltipText(*Config); }
    static QString GetFullTooltipText(const CardConfig& config);

    const Ref<CardConfig> Config;
    QString Name;
    QString CardText;
    int Value = 0;
    QString Image;
    vellmoor::CardType CardType;
    vellmoor::CardRarity CardRarity;
    const std::vector<CardBehaviourDefinition>& CardBehaviours;
    const std::vector<CardBehaviourDefinition>& OnDrawCardBehaviours;

private:
    Routine Run(const std::vector<CardBehaviourDefinition>* steps, Ref<View> cardView);

    bool shouldStop_ = false;
};

}  // namespace vellmoor
