/*
 * Defines the vocabulary shared by the equipment code: slots, tiers, flags, upgrade currencies,
 * sets and items. The numbers behind the names matter as much as the names, since tiers are
 * stepped through by arithmetic and item values are saved. In the item list, a written number
 * restarts the count and the names after it go up by one, so Cat_Witch_s_Hat is 201 and
 * Cat_Witch_s_Dress 202. A new item therefore belongs at the end of such a run, where the number
 * is free; put in the middle, it would shift the saved values behind it.
 */
#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The stat that an item raises, and with it its slot: gloves, helmet, armor.
NAMED_ENUM(AttributeType, Attack, Defense, Health);

// Listed from lowest to highest without gaps, which NextTier relies on. A tier added in between
// changes what merging is reported to lead to.
NAMED_ENUM(EquipmentTier, Worn, Normal, Good, Perfect, Legendary, Heroic);

// Steps to the following enumerator: Worn (0) gives Normal (1). The cast does no range check, so
// the argument has to be below Heroic for the result to be a named tier.
constexpr EquipmentTier NextTier(EquipmentTier tier) {
    return static_cast<EquipmentTier>(static_cast<int>(tier) + 1);
}

// Each flag after None has a bit of its own, so a combination stays unambiguous as one number:
// Special with Tokenless is 18. The next free value is 32. Tokenless makes the token price of an
// upgrade 0.
NAMED_ENUM(EquipmentFlags, None, Average = 1, Special = 2, Chaotic = 4, Legacy = 8, Tokenless = 16);

// Selects the price list in EquipmentProgressionRemoteConfig. A currency without a list there
// makes GetPriceAtLevel throw once a price above level 0 is asked for, unless the item is exempt.
NAMED_ENUM(UpgradeCostCurrency, SoftCurrency, EquipToken);

// Numbered from None = 0 by position alone, so a set inserted after Rookie would move Iron from 2
// to 3, and all later sets with it. Adding at the end leaves the existing numbers as they are.
NAMED_ENUM(EquipmentSet, None, Rookie, Iron, Fox, Soldier, Gardener, Knight, Duelist, Lumberjack, Desert, Genie, Cactus,
           Reptile, Dancer, Skeleton, BigBadGnoll, VanHellcard, DarkKnight, Paladin, CatWitch, Treezard, Starlight,
           RoyalMage, Jester, Cultist, Scavenger, WildEnergy, Nomad, Dryad, Clairvoyant, Hydromancer, TimeMage, OldHag,
           SpiderWitch, Oozemancer, PlagueDoctor, Priestess, Chaotic, Merfolk, Beachy, Ahoy, Catfish, Quack, Shiny,
           Navigator, Eel, Jellyfisher, Sailor, Zodiac);

// Every item of the catalogue. The values are saved.
NAMED_ENUM(EquipmentEnum, Rookie_s_Headband = 1, Rookie_s_Armor, Rookie_s_Knuckles, Iron_Knuckles, Iron_Helm,
           Iron_Armor, Fox_s_Knuckles, Fox_s_Hat, Fox_s_Armor, Soldier_s_Skullcap, Soldier_s_Breastplate,
           Soldier_s_Horn, Gardener_s_Hat, Gardener_s_Apron, Gardener_s_Gloves, Knight_s_Helm, Knight_s_Armor,
           Knight_s_Underwear, Duelist_s_Mask, Duelist_s_Cape, Duelist_s_Battle_Journal, Lumberjack_s_Beard,
           Lumberjack_s_Pants, Lumberjack_s_Boots, Desert_s_Turban, Desert_s_Trousers, Desert_s_Hawk, Genie_s_Hat,
           Genie_s_Shoulder_Pads, Genie_s_Lamp, Cactus__Helmet, Cactus__Shirt, Cactus__Sandals, Reptile_s_Helm,
           Reptile_s_Breastplate, Reptile_s_Whip, Dancer_s_Mask, Dancer_s_Crop_Top, Dancer_s_Jewel, Skeleton_s_Mask,
           Skeleton_s_Armor, Skeleton_s_Gauntlets, Big_Bad_Gnoll_s_Mask, Big_Bad_Gnoll_s_Armor, Big_Bad_Gnoll_s_Collar,
           Van_Hellcard_s_Hat, Van_Hellcard_s_Overcoat, Van_Hellcard_s_Cross, Dark_Knight_s_Helm, Dark_Knight_s_Armor,
           Dark_Knight_s_Boots, Paladin_s_Helm, Paladin_s_Armor, Paladin_s_Banner, Merfolk_s_Helm,
           Merfolk_s_Breastplate, Merfolk_s_Speedo, Beachy_s_Mask, Beachy_s_Grass_Skirt, Beachy_s_Arsenal,
           Ahoy_s_Tricorn, Ahoy_s_Rags, Ahoy_s_Wooden_Leg, Catfish_s_Eye_Patch, Catfish_s_Uniform, Catfish_s_Boss,
           Quack_s_Hat, Quack_s_Boxers, Quack_s_Flippers, Cat_Witch_s_Hat = 201, Cat_Witch_s_Dress, Cat_Witch_s_Mittens,
           Treezard_s_Hat, Treezard_s_Cape, Treezard_s_Gloves, Starlight_Hat, Starlight_Cape, Starlight_Gloves,
           Royal_Mage_s_Tiara, Royal_Mage_s_Cloak, Royal_Mage_s_Decree, Jester_s_Cap, Jester_s_Garments, Jester_s_Shoes,
           Cultist_s_Tinfoil_Hat_, Cultist_s_Robes, Cultist_s_Weird_Tome, Scavenger_s_Goggles, Scavenger_s_Cloak,
           Scavenger_s_Astrolabe, Wild_Energy_Lizard, Wild_Energy_Uniform, Wild_Energy_Signet, Nomad_s_Hood,
           Nomad_s_Trousers, Nomad_s_Locket, Dryad_s_Flower_Hat, Dryad_s_Corset, Dryad_s_Nectar, Clairvoyant_s_Hat,
           Clairvoyant_s_Mantle, Clairvoyant_s_Crystal_Ball, Hydromancer_s_Turban, Hydromancer_s_Garments,
           Hydromancer_s_Barrel, Time_Mage_s_Hat, Time_Mage_s_Tunic, Time_Mage_s_Hourglass, Old_Hag_s_Hat,
           Old_Hag_s_Shawl, Old_Hag_s_Knitting_Ball, Spider_Witch_s_Comb, Spider_Witch_s_Garments,
           Spider_Witch_s_Gloves, Oozemancer_s_Hat, Oozemancer_s_Mantle, Oozemancer_s_Cauldron, Plague_Doctor_s_Mask,
           Plague_Doctor_s_Robe, Plague_Doctor_s_Helper, Priestess__Veil, Priestess__Attire, Priestess__Amulet,
           Shiny_s_Shell, Shiny_s_Attire, Shiny_s_Necklace, Navigator_s_Cavalier_Hat, Navigator_s_Outfit,
           Navigator_s_Tools, Eel_s_Wig, Eel_s_Garment, Eel_s_Compass, Jellyfisher_s_Hat, Jellyfisher_s_Dress,
           Jellyfisher_s_Ol__Reliable, Sailor_s_Cap, Sailor_s_Uniform, Sailor_s_Mew_Mew, Rift_Crown = 502, Rift_Mantle,
           Rift_Claw = 505, Void_Mask, Void_Shroud, Void_Grasp = 509, Star_Eater_s_Horns, Star_Eater_s_Scales,
           Star_Eater_s_Fang, Unmade_Gauntlet, Zodiac_Helmet = 1001, Zodiac_Armor, Zodiac_Sword);

namespace EquipmentConstants {

constexpr int MaxEmblemLevel = 3;
constexpr int MaxEmblemQuantity = 9;

}  // namespace EquipmentConstants
}  // namespace vellmoor
