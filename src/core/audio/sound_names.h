/*
 * Turns one list of sounds into matching tables: string constants for code that needs a sound's
 * name, and enumerations for fields that pick a sound. ALL_SOUNDS holds just the data;
 * SOUND_TABLES runs it twice, once with a macro that writes constants and once with one that
 * writes enumerators. The filter given as IN gets each run of sounds with its group, and passes it
 * on or drops it. A narrower table needs markers such as SOUNDS_Enemy_EnemyWorld1 and a
 * SOUND_TABLES call with IN_ITS_GROUPS. The order of the list carries through to each enumeration.
 */
#pragma once

#include "platform/records/enum_names.h"

// Every sound of the library, as S(constant, name) within its group. Content may store their numbers, so add only at
// the end. IN decides which groups the table T takes.
// clang-format off
#define ALL_SOUNDS(IN, T, S) \
    IN(T, CombatSounds, S(ARMORHIT, ArmorHit)) IN(T, UISounds, S(BUTTON, button)) \
    IN(T, CombatSounds, S(DISCARD, Discard)) IN(T, EnemyBasicSounds, S(ENEMYBEINGHIT, EnemyBeingHit) \
    S(ENEMYSPECIAL, EnemySpecial)) IN(T, CombatSounds, S(HEROBEINGHIT, HeroBeingHit) S(RESHUFFLE, Reshuffle) \
    S(TOUCHINGCARD, TouchingCard) S(JINGLELOSE, JingleLose)) IN(T, UIBGM, S(UIBGM, UIBGM)) \
    IN(T, CombatSounds, S(VICTORYFANFARE, VictoryFanfare)) IN(T, CongratsI, S(CONGRATSI, CongratsI)) \
    IN(T, InventorySounds, S(EQUIPITEM, EquipItem)) IN(T, CombatSounds, S(BUFF, Buff)) IN(T, SCSounds, S(COIN, Coin)) \
    IN(T, CombatSounds, S(DEBUFF, Debuff)) IN(T, InventorySounds, S(MERGE, Merge)) \
    IN(T, CombatSounds, S(PACKUPGRADE, PackUpgrade)) IN(T, BGMWorld1, S(BGMWORLD1SONG1, BGMWorld1Song1)) \
    IN(T, CombatSounds, S(RUNVICTORY, RunVictory)) IN(T, PlaceHolderSounds, S(SOUNDPLACEHOLDERUI, SoundPlaceHolderUI)) \
    IN(T, CampaingScreenSounds, S(STARTADVENTURE, StartAdventure)) IN(T, UpgradeSound, S(UPGRADESOUND, UpgradeSound)) \
    IN(T, CongratsII, S(CONGRATSII, CongratsII)) IN(T, CongratsIII, S(CONGRATSIII, CongratsIII)) \
    IN(T, InventorySounds, S(ANVILHIT1, AnvilHit1) S(ANVILHIT2, AnvilHit2) S(ANVILHIT3, AnvilHit3)) \
    IN(T, EnemyBasicSounds, S(MONSTERBLEED, MonsterBleed) S(MONSTERPOWERUP, MonsterPowerUP) \
    S(MONSTERRUST, MonsterRust) S(MONSTERSUMMONOTHER, MonsterSummonOther) S(MONSTERTHORN, MonsterThorn) \
    S(MONSTERFLEE, MonsterFlee)) IN(T, BGMWorld1, S(BGMWORLD1SONG2, BGMWorld1Song2)) \
    IN(T, BGMWorld2, S(BGMWORLD2SONG1, BGMWorld2Song1) S(BGMWORLD2SONG2, BGMWorld2Song2)) \
    IN(T, BGMWorld5, S(BGMWORLD5SONG1, BGMWorld5Song1) S(BGMWORLD5SONG2, BGMWorld5Song2)) \
    IN(T, BGMBoss, S(BGMBOSS, BGMBoss)) IN(T, EnemyWorld1, S(GOLEMDEATH, GolemDeath) S(BOARATTACK, BoarAttack) \
    S(BOARDEATH, BoarDeath) S(GIGABOARATTACK, GigaBoarAttack) S(GIGABOARDEATH, GigaBoarDeath) \
    S(GOBLIM2ATTACK, Goblim2Attack) S(GOBLIN1ATTACK, Goblin1Attack) S(GOBLINDEATH, GoblinDeath) \
    S(GOLEMATTACK, GolemAttack) S(MINOTAURATTACK, MinotaurAttack) S(MINOTAURDEATH, MinotaurDeath) \
    S(MUSHROOM1ATTACK, Mushroom1Attack) S(MUSHROOM3ATTACK, Mushroom3Attack) S(MUSHROOMDEATH, MushroomDeath) \
    S(RATATTACK, RatAttack) S(RATDEATH, RatDeath) S(SLIMEATTACK, SlimeAttack) S(SLIMEDEATH, SlimeDeath)) \
    IN(T, EnemyWorld2, S(BOOKATTACK, BookAttack) S(BOOKDEATH, BookDeath) \
    S(CORRUPTEDKNIGHTFORM1ATTACK, CorruptedKnightForm1Attack) S(CORRUPTEDKNIGHTFORM1DEATH, CorruptedKnightForm1Death) \
    S(CORRUPTEDKNIGHTFORM2ATTACK, CorruptedKnightForm2Attack) S(CORRUPTEDKNIGHTFORM2DEATH, CorruptedKnightForm2Death) \
    S(BUSHMONSTERATTACK, BushMonsterAttack) S(BUSHMONSTARDEATH, BushMonstarDeath) \
    S(CARNIVOROUSPLANTATTACK, CarnivorousPlantAttack) S(CARNIVOROUSPLANTDEATH, CarnivorousPlantDeath) \
    S(CHESTMONSTERATTACK, ChestMonsterAttack) S(CHESTMONSTERDEATH, ChestMonsterDeath) \
    S(CORRUPTEDSOLDIERATTACK, CorruptedSoldierAttack) S(CORRUPTEDSOLDIERDEATH, CorruptedSoldierDeath) \
    S(VINEMONSTERDEATH, VineMonsterDeath) S(COWARDSOLDIERATTACK, CowardSoldierAttack) \
    S(COWARDSOLDIERDEATH, CowardSoldierDeath) S(CULTISTATTACK, CultistAttack) S(CULTISTDEATH, CultistDeath) \
    S(GARGOYLEATTACK, GargoyleAttack) S(GARGOYLEDEATH, GargoyleDeath) S(GIANTBEEATTACK, GiantBeeAttack) \
    S(GIANTBEEDEATH, GiantBeeDeath) S(QUEENBEEATTACK, QueenBeeAttack) S(QUEENBEEDEATH, QueenBeeDeath) \
    S(VINEMONSTERATTACK, VineMonsterAttack)) IN(T, EnemyBasicSounds, S(MONSTERTAUNT, MonsterTaunt)) \
    IN(T, InventorySounds, S(STORINGITEM, StoringItem)) IN(T, CombatSounds, S(COMBOINCREASE, ComboIncrease) \
    S(COMBOCOMPLETE, ComboComplete) S(MISSATTACK, MissAttack) S(CICLETRANSITION, CicleTransition) \
    S(COMBOACTIVATED, ComboActivated) S(COMBOUSED, ComboUsed) S(COMBOHEROREACT, ComboHeroReact) \
    S(COMBOPOPUPOPEN, ComboPopupOpen) S(CARDPACKOPENING, CardPackOpening)) \
    IN(T, CampaingScreenSounds, S(WORLDPLAYSOUND1, WorldPlaySound1) S(WORLDPLAYSOUND2, WorldPlaySound2) \
    S(WORLDPLAYSOUND3, WorldPlaySound3)) IN(T, EnemyBasicSounds, S(MONSTERSKILLARMORED, MonsterSkillArmored) \
    S(MONSTERSKILLWEAK, MonsterSkillWeak) S(MONSTERSKILLPOISON, MonsterSkillPoison)) \
    IN(T, EnemyWorld3, S(MANTICOREDEATH, ManticoreDeath) S(DRAGONDEATH, DragonDeath)) \
    IN(T, BGMWorld3, S(BGMWORLD3SONG1, BGMWorld3Song1) S(BGMWORLD3SONG2, BGMWorld3Song2)) \
    IN(T, EnemyWorld3, S(AQUATICCULTISTDEATH, AquaticCultistDeath) S(AQUATICCULTISTATTACK, AquaticCultistAttack) \
    S(BOTTLEGENIEDEATH, BottleGenieDeath) S(BOTTLEGENIEATTACK, BottleGenieAttack) \
    S(CORRUPTEDAMAZONDEATH, CorruptedAmazonDeath) S(CORRUPTEDAMAZONATTACK, CorruptedAmazonAttack) \
    S(CORRUPTEDLIZARDDEATH, CorruptedLizardDeath) S(CORRUPTEDLIZARDATTACK, CorruptedLizardAttack) \
    S(CORRUPTEDWATERBEETLEDEATH, CorruptedWaterBeetleDeath) S(CORRUPTEDWATERBEETLEATTACK, CorruptedWaterBeetleAttack) \
    S(CRYSTALDRAGONATTACK, CrystalDragonAttack) S(CUTESNAKEDEATH, CuteSnakeDeath) S(CUTESNAKEATTACK, CuteSnakeAttack) \
    S(LIZARDDEATH, LizardDeath) S(LIZARDATTACK, LizardAttack) S(MANTICOREATTACK, ManticoreAttack) \
    S(NORMALAMAZONDEATH, NormalAmazonDeath) S(NORMALAMAZONATTACK, NormalAmazonAttack) S(PYRAMIDDEATH, PyramidDeath) \
    S(PIRAMITATTACK, PiramitAttack) S(SCARABCLOUDDEATH, ScarabCloudDeath) S(SCARABCLOUDATTACK, ScarabCloudAttack)) \
    IN(T, CampaingScreenSounds, S(WORLDPLAYSOUND4, WorldPlaySound4)) \
    IN(T, BGMWorld4, S(BGMWORLD4SONG1, BGMWorld4Song1) S(BGMWORLD4SONG2, BGMWorld4Song2)) \
    IN(T, EnemyWorld4, S(DARKKIGHTATTACK, DarkKightAttack) S(DARKKIGHTDEATH, DarkKightDeath) \
    S(DARKKIGHTSPECIAL, DarkKightSpecial) S(GNOLLATTACK, GnollAttack) S(GNOLLDEATH, GnollDeath) \
    S(GNOLLSPECIAL, GnollSpecial) S(PILEOFBONESDEATH, PileOfBonesDeath) S(PILEOFBONETRANSFORM, PileOfBoneTransform) \
    S(PLAGUEDOCTORATTACK, PlagueDoctorAttack) S(PLAGUEDOCTORDEATH, PlagueDoctorDeath) \
    S(PUPPYCERBERUSATTACK, PuppyCerberusAttack) S(PUPPYCERBERUSDEATH, PuppyCerberusDeath) \
    S(SKELETONAATTACK, SkeletonAAttack) S(SKELETONADEATH, SkeletonADeath) S(SKELETONBATTACK, SkeletonBAttack) \
    S(SKELETONBDEATH, SkeletonBDeath) S(SKELETONABOMINATIONATTACK, SkeletonAbominationAttack) \
    S(SKELETONABOMINATIONDEATH, SkeletonAbominationDeath) S(SPIDERATTACK, SpiderAttack) S(SPIDERDEATH, SpiderDeath) \
    S(SPIDERQUEENATTACK, SpiderQueenAttack) S(SPIDERQUEENDEATH, SpiderQueenDeath) S(UNDEADAATTACK, UndeadAAttack) \
    S(UNDEADADEATH, UndeadADeath) S(UNDEADBATTACK, UndeadBAttack) S(UNDEADBDEATH, UndeadBDeath) \
    S(UNDEADGNOLLATTACK, UndeadGnollAttack) S(UNDEADGNOLLDEATH, UndeadGnollDeath)) \
    IN(T, CampaingScreenSounds, S(WORLDPLAYSOUND5, WorldPlaySound5)) \
    IN(T, EnemyWorld5, S(PLACEHOLDERATTACKWORLD5, PlaceHolderAttackWorld5) \
    S(PLACEHOLDERDEATHWORLD5, PlaceHolderDeathWorld5) S(PLACEHOLDERSPECIALWORLD5, PlaceHolderSpecialWorld5)) \
    IN(T, BGMWorld5, S(PLACEHOLDERBGMWORLD5, PlaceHolderBGMWorld5)) \
    IN(T, EnemyWorld5, S(ANGLERFISHATTACK, AnglerfishAttack) S(ANGLERFISHSPECIAL, AnglerfishSpecial) \
    S(ANGRYFISHATTACK, AngryfishAttack) S(ANGRYFISHDEATH, AngryfishDeath) S(ANGRYFISHSPECIAL, AngryfishSpecial) \
    S(BIGHERMITATTACK, BighermitAttack) S(BIGHERMITDEATH, BighermitDeath) S(BIGHERMITSPECIAL, BighermitSpecial) \
    S(BOSSLV1ATTACK, Bosslv1Attack) S(BOSSLV1DEATH, Bosslv1Death) S(BOSSLV2ATTACK, Bosslv2Attack) \
    S(BOSSLV2DEATH, Bosslv2Death) S(BOSSLV2SPECIAL, Bosslv2Special) S(BOSSTENTACLEATTACK_1, BosstentacleAttack_1) \
    S(BOSSTENTACLEATTACK_2, BosstentacleAttack_2) S(BOSSTENTACLEDEATH_1, BosstentacleDeath_1) \
    S(BOSSTENTACLEDEATH_2, BosstentacleDeath_2) S(CATFISHATTACK, CatfishAttack) S(CATFISHDEATH, CatfishDeath) \
    S(CATFISH_SPECIAL, catfish_special) S(EELATTACK, EelAttack) S(EELDEATH, EelDeath) S(EELSPECIAL, EelSpecial) \
    S(GOBLINAATTACK, GoblinaAttack) S(GOBLINADEATH, GoblinaDeath) S(GOBLINASPECIAL, GoblinaSpecial) \
    S(GOBLINBATTACK, GoblinbAttack) S(GOBLINBDEATH, GoblinbDeath) S(GOBLINBSPECIAL, GoblinbSpecial) \
    S(HAMMERSHARKATTACK, HammersharkAttack) S(HAMMERSHARKDEATH, HammersharkDeath) \
    S(HAMMERSHARKSPECIAL, HammersharkSpecial) S(HERMITATTACK, HermitAttack) S(HERMITDEATH, HermitDeath) \
    S(HERMITSPECIAL, HermitSpecial) S(JELLYFISHATTACK, JellyfishAttack) S(JELLYFISHDEATH, JellyfishDeath) \
    S(JELLYFISHSPECIAL, JellyfishSpecial) S(PELICANATTACK, PelicanAttack) S(PELICANDEATH, PelicanDeath)) \
    IN(T, InventorySounds, S(RECYCLE, Recycle)) IN(T, HCSounds, S(CRYSTAL, Crystal)) \
    IN(T, CombatSounds, S(CARDSPICKED3, CardsPicked3) S(CARDREFRESH, CardRefresh) \
    S(TRAININGEVENTOPENING, TrainingEventOpening)) IN(T, UISounds, S(CHESTOPENING, ChestOpening)) \
    IN(T, OfferSounds, S(PIGGYBANKSHAKE, PiggyBankShake) S(PIGGYBANKCRACK, PiggyBankCrack) \
    S(PIGGYBANKBREAK, PiggyBankBreak) S(PIGGYPOINTDROP, PiggyPointDrop) S(OFFERBUNDLEAPPEAR, OfferBundleAppear) \
    S(OFFERDISCOUNTSTAMP, OfferDiscountStamp)) \
    IN(T, ModeSounds, S(CHALLENGECLAIM, ChallengeClaim) S(CHALLENGEUNLOCK, ChallengeUnlock) \
    S(CHALLENGELOCKED, ChallengeLocked) S(CHALLENGESTART, ChallengeStart) S(MERCENARYCHEER, MercenaryCheer) \
    S(RUNEPURCHASE, RunePurchase) S(RUNEUNAVAILABLE, RuneUnavailable) S(TRACKTOOLTIPOPEN, TrackTooltipOpen))
// clang-format on

#define SOUND_CONSTANT(constant, name) inline constexpr auto constant = #name;
// The name becomes an enumerator here and a string in SOUND_CONSTANT, so it must be a valid C++
// identifier, and no two sounds of a table may share one. Each enumerator brings its own comma, so
// a dropped group leaves no stray separator.
#define SOUND_ENUMERATOR(constant, name) name,
// The extra step is there for the order of expansion: ALL_SOUNDS is expanded in full as an
// argument here, so NAMED_ENUM gets the enumerators one by one. Called directly, NAMED_ENUM would
// get the whole ALL_SOUNDS call as one argument, and stringizing or pasting would act on its
// unexpanded text. The list ends in a comma, since the last enumerator brings one too.
#define SOUND_ENUM(Type, ...) NAMED_ENUM(Type, __VA_ARGS__)

// Defines <T>SoundNames and <T>SoundEnum. EnumName gives the name of the sound.
#define SOUND_TABLES(IN, T)                                                             \
    namespace T##SoundNames{ALL_SOUNDS(IN, T, SOUND_CONSTANT)} SOUND_ENUM(T##SoundEnum, \
                                                                          ALL_SOUNDS(IN, T, SOUND_ENUMERATOR));

// Ignores the table and the group. It has the parameters of IN_ITS_GROUPS, so that ALL_SOUNDS can
// call either.
#define IN_EVERY_GROUP(T, group, ...) __VA_ARGS__

// Takes a group for which SOUNDS_<T>_<group> is defined as SOUNDS_TAKEN, whose comma puts SOUNDS_KEEP in second place.
#define IN_ITS_GROUPS(T, group, ...) SOUNDS_CHOOSE(SOUNDS_##T##_##group, SOUNDS_DROP)(__VA_ARGS__)
// For the table Enemy and the group EnemyWorld1, the marker expands to an empty item, a comma and
// SOUNDS_KEEP; SOUNDS_DROP follows as the third item, so the second is SOUNDS_KEEP. For UISounds
// there is no marker: SOUNDS_Enemy_UISounds stays a single token in first place, and the second
// item is SOUNDS_DROP. The macro so chosen is then called with the group's sounds.
#define SOUNDS_TAKEN , SOUNDS_KEEP
// This step cannot be left out: the comma inside a marker separates arguments only for a macro
// that is called after the marker has expanded. SOUNDS_SECOND called directly would count the
// marker as one argument and pick SOUNDS_DROP each time. The trailing comma gives the variadic
// part of SOUNDS_SECOND an argument even when just two items come in.
#define SOUNDS_CHOOSE(...) SOUNDS_SECOND(__VA_ARGS__, )
// The first item is thrown away, so the leftover token of a group without a marker does not reach
// the compiler.
#define SOUNDS_SECOND(first, second, ...) second
// Variadic because the sounds may arrive already expanded: as enumerators, BoarAttack and
// BoarDeath come with commas, which one named parameter could not take.
#define SOUNDS_KEEP(...) __VA_ARGS__
// Swallows the sounds without a diagnostic: if a marker's group is misspelt, its sounds are just
// absent from the narrower table, while SoundNames and SoundEnum still have them.
#define SOUNDS_DROP(...)

// These markers join several groups into the Enemy tables. EnemyBasicSounds has none, so
// EnemyBeingHit is in SoundEnum but not in EnemySoundEnum. Markers must be defined before the
// SOUND_TABLES call that relies on them. Marking a group whose sounds stand earlier in ALL_SOUNDS
// moves the later entries of EnemySoundEnum.
#define SOUNDS_Enemy_EnemyWorld1 SOUNDS_TAKEN
#define SOUNDS_Enemy_EnemyWorld2 SOUNDS_TAKEN
#define SOUNDS_Enemy_EnemyWorld3 SOUNDS_TAKEN
#define SOUNDS_Enemy_EnemyWorld4 SOUNDS_TAKEN
#define SOUNDS_Enemy_EnemyWorld5 SOUNDS_TAKEN

namespace vellmoor {

// The empty T pastes away, which gives the unprefixed SoundNames and SoundEnum. A sound has a
// different place in each enumeration: GolemDeath is the 41st entry of SoundEnum but the first of
// EnemySoundEnum, so go from one to the other by name, not by number. Neither call needs a
// semicolon, as SOUND_TABLES ends in one.
SOUND_TABLES(IN_EVERY_GROUP, )
SOUND_TABLES(IN_ITS_GROUPS, Enemy)

}  // namespace vellmoor
