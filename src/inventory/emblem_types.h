#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The set bonuses of worn equipment. The values are saved.
NAMED_ENUM(EmblemType, None, Brawler, Ironclad, Greed, Agilist, Thorny, Aggressive, Defensive, Magical, Healer,
           Venomous, Undead, Stealthy, Cute, Beephile, OverPowered, Chaotic, Furious, Manalicious, Flash, Protected,
           Resourceful, Exiled, Swift, Beekeeper, SturdyBrawler, MasterBrawler, IroncladCleanser, IroncladMaster,
           Maratonist, FastThorns, ThornsMaster, StrongHealer, MasterHealer, ParalyzingVenom, MasterOfVenoms, Afterlife,
           Necromancy, ChaosPact, ChaosMaster, Berserk, FuryMaster, ManaFeast, ManaMaster, SuperFlash, MasterOfExile,
           Wish, Patience, PurpleHaze, Duelist, HawkFriend, TimeMaster, Spiderlings, SeagullFriend, ZodiacSlashStart,
           ZodiacSwordsmansSoul, ZodiacMotivation);

NAMED_ENUM(EmblemActivationType, Adventure, Encounter, Counter, OutOfCombat, Reactive);

NAMED_ENUM(EmblemGraphicsAnimationState, Idle, DeactivatedIdle, CounterIdle, AdventureActivation, EncounterActivation,
           CounterActivation, NotInCombatActivation, CounterTextChange);

// An emblem that acts for the hero in a run. Two are the same only if they are the same object.
struct ActiveEmblem {
    EmblemType Type = EmblemType::None;
    EmblemActivationType ActivationType = EmblemActivationType::Adventure;
    // How many worn items grant it, from 1 to 3.
    int EmblemLevel = 1;
    int Charges = 0;
};

}  // namespace vellmoor
