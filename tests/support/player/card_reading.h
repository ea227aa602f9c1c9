#pragma once

namespace vellmoor {

struct CardConfig;

// What a player expects of a card after reading it. Damage, armor and health are in hit points.
struct CardEffect {
    // To the enemy in front, and to every enemy.
    double damage = 0;
    double sweep = 0;
    double hits = 0;
    // Hits that deal the hero's armor, and the share by which that armor grows.
    double armorHits = 0;
    double armorGrowth = 0;
    double armor = 0;
    double health = 0;
    double actions = 0;
    double mana = 0;
    // The shares that it adds to the hero's next hits, and takes off the blow of the enemy in front.
    double boost = 0;
    double softening = 0;
    // All that pays off over the coming turns, counted as damage.
    double later = 0;
};

// The effect of playing it in the running battle, as things stand.
CardEffect ReadCardInBattle(const CardConfig& card);

// How good it is to own, in plain hits: a starter card is worth about 1, a curse less than nothing.
double CardWorth(const CardConfig& card);

}  // namespace vellmoor
