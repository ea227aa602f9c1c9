/*
 * Shows the short face-off between the selected hero and the boss of the current world. Open
 * gathers names, pictures and the boss archive first and then pushes the popup with everything
 * filled in. The popup takes no input: it locks the back button at setup and closes once its
 * opening animation is over.
 */
#include "run/popups/pre_boss_popup_graphics.h"

#include "content/archives/required_asset.h"
#include "content/localization/i_localization.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/game_services.h"
#include "heroes/character_config.h"
#include "heroes/i_hero_content_service.h"
#include "heroes/i_player_info_service.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/assets/picture.h"
#include "platform/text/format.h"
#include "platform/text/label.h"
#include "run/encounter_config.h"
#include "run/i_progression_manager.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

Task<> PreBossPopupGraphics::Open() {
    const auto progression = Get<IProgressionManager>();
    const int world = progression->GetCurrentRunProgression().CurrentRunWorld;
    const QString heroName =
        Get<IHeroContentService>()->GetCharacterContent(progression->GetSelectedCharacter())->HeroName;
    const Ref<CharacterConfig> hero = co_await Get<IPlayerInfoService>()->GetSelectedCharacterConfig();
    const Ref<EncounterConfig> encounter = co_await progression->GetCurrentOrDefaultEncounterConfig();
    // The first enemy stands for the boss, so the encounter must list at least one.
    const QString bossKey = encounter->Enemies.at(0)->Name;
    // A name without a translation is shown as its raw key.
    const QString bossName = Get<ILocalization>()->Contains(bossKey) ? Localize(bossKey) : bossKey;
    // World 3 gives the archive "enemy/boss-screen/world-3" and the asset "boss3", so the figure's
    // source becomes "enemy/boss-screen/world-3/boss3".
    const QString archive = Format("enemy/boss-screen/world-{0}", world);
    const QString boss = Format("boss{0}", world);
    // Awaited before the push, so the popup does not open ahead of its pictures' archive. The
    // result is not used here; the sources below are set by path.
    co_await BundleResources::LoadAssetAsync<FileAsset>(archive, boss);

    co_await Push<PreBossPopupGraphics>(
        Screens::PreBossAnimationPopup,
        [=](auto& popup) {
            popup.lair->setProperty("source", archive + "/lair");
            popup.bossImage->SetSource(archive + '/' + boss);
            popup.heroImage->SetSource(hero->heroLookingToBossImage);
            popup.heroNameText->SetText(heroName);
            popup.bossNameText->SetText(bossName);
        },
        PopupTouch::LeaveDefaultKey);
}

void PreBossPopupGraphics::AwakeFirstSetup() {
    // The popup closes itself, so the back button must not interrupt it.
    Get<IScreenFlowController>()->LockBackButton(this);
    inAnimator->OnCue.Subscribe(this, [] { PlaySfx(SoundNames::ANVILHIT3); });
}

REGISTER_QML_TYPES(PreBossPopupGraphics);

}  // namespace vellmoor
