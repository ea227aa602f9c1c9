#pragma once

#include "cards/card_config.h"
#include "cards/card_list.h"
#include "core/constants/character.h"

namespace vellmoor {

// Finds cards in the three archives that hold them, one for each owner.
namespace CardTools {

QString GetCardBundleName(Character character);
QString GetCardBundleName(CardOwner owner);

// A card or an upgrade by its asset name; null when the archive has none of that name.
Task<Ref<CardConfig>> LoadCard(QString bundle, QString name);
// Null when no archive holds the id.
Task<Ref<CardConfig>> FindCard(int id);
Task<CardConfigs> GetAllCardConfigs();
CardList GetCardsFromConfigs(const CardConfigs& configs);

}  // namespace CardTools

namespace CardsSorting {

// By colour, upgrades first, then by id; curses come last in the order given. Colourless cards are dropped.
void SortingCards(CardList& cards);

}  // namespace CardsSorting

}  // namespace vellmoor
