/*
 * Shows how far the run has come with a slider, a text and the hero's face. The slider's scale is
 * set once, to the number of fights; UpdateEncounter then reads the position, on each enabling
 * unless dontAutoUpdate is set.
 */
#include "run/map/progression_status_graphics.h"

#include "combat/hero/combat_player_character.h"
#include "core/game_services.h"
#include "heroes/character_config.h"
#include "heroes/i_player_info_service.h"
#include "run/i_progression_manager.h"
#include "ui/widgets/hud_widgets.h"

namespace vellmoor {

void ProgressionStatusGraphics::OnCreate() {
    progressionSlider->SetMaximum(static_cast<float>(Get<IProgressionManager>()->GetCombatStagesCount()));
}

void ProgressionStatusGraphics::OnEnable() {
    if (!dontAutoUpdate) UpdateEncounter();
}

// A stage of events alone counts as the fight before it.
Task<> ProgressionStatusGraphics::UpdateEncounter() {
    const auto progression = Get<IProgressionManager>();
    // The shown number is one above the index: with ten fights, index 9 gives 10, which equals the
    // total and counts as the boss.
    const int current = progression->GetCurrentCombatIndex() + 1;
    const int total = progression->GetCombatStagesCount();
    SetSliderPosition(current);
    EncounterProgressTextSetter::SetCurrentRunProgressText(balloonText, current, total, false);
    PlayCorrectIdle(current, total);

    // Awaited last, so the position is right before the faces have loaded.
    const Ref<CharacterConfig> hero = co_await Get<IPlayerInfoService>()->GetSelectedCharacterConfig();
    victoriousImage->setProperty("source", QString(hero->VictoriousFace));
    defeatedImage->setProperty("source", QString(hero->DefeatedFace));
}

void ProgressionStatusGraphics::PlayCorrectIdle(int currentEncounter, int totalEncountersCount) {
    const bool isAtBoss = currentEncounter == totalEncountersCount;
    const auto hero = GameServices::GetService<CombatPlayerCharacter>();
    // Without a hero in the services, the face counts as alive.
    if (!hero || hero->CurrentHP > 0) {
        animator->Play(isAtBoss ? "Progression_Boss" : "Progression_Idle");
    } else {
        animator->Play(isAtBoss ? "Progression_Death_Boss" : "Progression_Death");
    }
}

REGISTER_QML_TYPES(ProgressionStatusGraphics);

}  // namespace vellmoor
