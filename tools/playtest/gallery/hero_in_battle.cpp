/*
 * Shows the hero's side of a battle: the combo from charging to its effect, the avatar's states
 * and the effects laid over the screen. The combo pages come from a real fight played by an
 * automatic player. The other two shots need no fight and load their own QML at a high z, above
 * whatever is on screen.
 */
#include "combat/combos/combo_interface_graphics.h"
#include "combat/hero/player_animator_graphics.h"
#include "combat/presentation/screen_effects_service.h"
#include "content/archives/bundle_resources.h"
#include "core/game_services.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "support/player/player.h"

using namespace vellmoor;

namespace {

// Pages of a fight of a saved run, played by pointer: the combo is being charged, is ready, is presented and has its
// effect.
void ShowCombo(BattleHarness& game, Character hero, const QString& fight) {
    ContinueSavedRun(game, {.hero = hero, .fight = fight});
    game.Play();
    GalleryShot::SavePage(game, "charging");

    // Looks the combo display up afresh on each call. One must be on screen, as the first is taken
    // without a check.
    const auto isReady = [&] { return game.FindAll<ComboInterfaceGraphics>().front()->IsReady(); };
    Player player(game, Policy::Named("greedy", 1));
    // The end of the fight also stops the player, which might otherwise wait for a combo that can
    // no longer fill. The check after it tells the two outcomes apart and fails the shot instead
    // of saving a wrong page.
    player.PlayUntil([&] { return isReady() || BattleHarness::IsOver(); });
    if (!isReady()) throw Error("The fight was over before the combo was ready");
    game.Settle();
    GalleryShot::SavePage(game, "ready");

    game.Tap("comboButton");
    game.RunUntil([&] { return !game.FindAll<ComboPopupGraphics>().empty(); }, "the combo's popup");
    game.Advance(1);
    GalleryShot::SavePage(game, "popup");
    // Counted on from the popup page, so the effect is taken 2.5 seconds after the popup was first
    // found.
    game.Advance(1.5);
    GalleryShot::SavePage(game, "unleashed");
}

}  // namespace

GALLERY_SHOT("battle-combo") {
    ShowCombo(game, Character::Swordsman, FirstFight(game, 1));
}

// The witch's combo fills more slowly than the first fight lasts; the old thornback stands longer.
GALLERY_SHOT("battle-witch") {
    ShowCombo(game, Character::Witch, "old_thornback");
}

// The 28 avatars are two runs through the 14 states, the swordsman's and then the witch's.
GALLERY_SHOT("hero-moods") {
    game.LoadQml(R"(Plate { z: 1000; width: 540; height: 960; radius: 0; outline: 0
        Grid { x: 20; y: 20; columns: 4; spacing: 32; Repeater { model: 28; HeroAvatar {} } } })");
    // The closing idle is no slip: the last place in each run is kept for the transformed witch.
    const QStringList states{"idle",    "hurt01", "hurt02", "poison", "blind", "fear",   "damage",
                             "powerup", "heal",   "weak",   "combo",  "dead",  "revive", "idle"};
    const auto avatars = game.FindAll<PlayerAnimatorGraphics>();
    for (int index = 0; index < std::ssize(avatars); ++index) {
        // Index 13 gives 13 and index 27 gives 27 % 14 = 13, so both are last and show the
        // transformed witch, even at the end of the swordsman's run. Index 14 gives 0, the plain
        // witch at idle.
        const bool isLast = index % states.size() == states.size() - 1;
        avatars[index]->transformationVfx->setVisible(isLast);
        avatars[index]->figure->SetSource(isLast                  ? "character/anim/witch/witch_avatar_transformed"
                                          : index < states.size() ? "character/anim/swordsman/swordsman_avatar"
                                                                  : "character/anim/witch/witch_avatar");
        avatars[index]->animator->Play("char01_avatar_" + states[index % states.size()], 0.4);
        // Paused at once, so that each avatar holds its pose for the picture.
        avatars[index]->animator->Pause();
    }
}

GALLERY_SHOT("screen-effects") {
    const auto backdrop = game.LoadQml(R"(Backdrop { z: 1000; source: "run/backgrounds/world-5/wreck_beach" })");
    // The service gets raw pointers to the backdrop, which is declared first and so is released
    // after this handle to the service.
    const auto effects = std::make_shared<ScreenEffectsService>(backdrop.get(), backdrop.get());
    for (const char* archive : {"screen-effects/common", "screen-effects/world-5"}) {
        for (const auto& effect : BundleResources::LoadAllAssets<ScreenEffectConfig>(archive)) {
            game.Await(effects->StartEffect("shown", effect, ScreenEffectLayer::BehindEnemies));
            game.Step();
            GalleryShot::SavePage(game, effect->AssetName());
        }
    }
}
