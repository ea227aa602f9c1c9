#pragma once

#include "core/audio/sound_names.h"

// A pair of tables for each group of sounds, for a field that may hold only the sounds of one: CombatSoundsSoundNames
// and CombatSoundsSoundEnum, and so on. A group's clips lie in the archive of its name.
// clang-format off
#define ALL_SOUND_GROUPS(G) \
    G(BGMBoss) G(BGMWorld1) G(BGMWorld2) G(BGMWorld3) G(BGMWorld4) G(BGMWorld5) G(CampaingScreenSounds) \
    G(CombatSounds) G(CongratsIII) G(CongratsII) G(CongratsI) G(EnemyBasicSounds) G(EnemyWorld1) G(EnemyWorld2) \
    G(EnemyWorld3) G(EnemyWorld4) G(EnemyWorld5) G(HCSounds) G(InventorySounds) G(ModeSounds) G(OfferSounds) \
    G(PlaceHolderSounds) G(SCSounds) G(UIBGM) G(UISounds) G(UpgradeSound)
// clang-format on

#define SOUNDS_BGMBoss_BGMBoss SOUNDS_TAKEN
#define SOUNDS_BGMWorld1_BGMWorld1 SOUNDS_TAKEN
#define SOUNDS_BGMWorld2_BGMWorld2 SOUNDS_TAKEN
#define SOUNDS_BGMWorld3_BGMWorld3 SOUNDS_TAKEN
#define SOUNDS_BGMWorld4_BGMWorld4 SOUNDS_TAKEN
#define SOUNDS_BGMWorld5_BGMWorld5 SOUNDS_TAKEN
#define SOUNDS_CampaingScreenSounds_CampaingScreenSounds SOUNDS_TAKEN
#define SOUNDS_CombatSounds_CombatSounds SOUNDS_TAKEN
#define SOUNDS_CongratsIII_CongratsIII SOUNDS_TAKEN
#define SOUNDS_CongratsII_CongratsII SOUNDS_TAKEN
#define SOUNDS_CongratsI_CongratsI SOUNDS_TAKEN
#define SOUNDS_EnemyBasicSounds_EnemyBasicSounds SOUNDS_TAKEN
#define SOUNDS_EnemyWorld1_EnemyWorld1 SOUNDS_TAKEN
#define SOUNDS_EnemyWorld2_EnemyWorld2 SOUNDS_TAKEN
#define SOUNDS_EnemyWorld3_EnemyWorld3 SOUNDS_TAKEN
#define SOUNDS_EnemyWorld4_EnemyWorld4 SOUNDS_TAKEN
#define SOUNDS_EnemyWorld5_EnemyWorld5 SOUNDS_TAKEN
#define SOUNDS_HCSounds_HCSounds SOUNDS_TAKEN
#define SOUNDS_InventorySounds_InventorySounds SOUNDS_TAKEN
#define SOUNDS_ModeSounds_ModeSounds SOUNDS_TAKEN
#define SOUNDS_OfferSounds_OfferSounds SOUNDS_TAKEN
#define SOUNDS_PlaceHolderSounds_PlaceHolderSounds SOUNDS_TAKEN
#define SOUNDS_SCSounds_SCSounds SOUNDS_TAKEN
#define SOUNDS_UIBGM_UIBGM SOUNDS_TAKEN
#define SOUNDS_UISounds_UISounds SOUNDS_TAKEN
#define SOUNDS_UpgradeSound_UpgradeSound SOUNDS_TAKEN

#define SOUND_GROUP_TABLES(group) SOUND_TABLES(IN_ITS_GROUPS, group)

namespace vellmoor {

ALL_SOUND_GROUPS(SOUND_GROUP_TABLES)

}  // namespace vellmoor
