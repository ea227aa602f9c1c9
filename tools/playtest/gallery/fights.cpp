#include "content/archives/bundle_resources.h"
#include "playtest/gallery.h"
#include "run/encounter_config.h"

using namespace vellmoor;

// The shipped fights most likely to crowd the screen: those of three enemies, and those of mini-bosses and bosses, with
// armor and statuses on every enemy.
GALLERY_SHOT_BEFORE_BOOT("fights") {
    game.Start({.deck = {"slash", "guarded_strike", "brace"}, .deckSize = 3});
    for (int world = 1; world <= 5; ++world) {
        const QString archive = QString("encounter/config/world-%1").arg(world);
        for (const auto& fight : BundleResources::LoadAllAssets<EncounterConfig>(archive)) {
            if (fight->Enemies.size() < 3 && fight->type == EncounterType::NormalFight) continue;
            game.RestartAt(archive + '/' + fight->AssetName());
            game.CrowdEveryEnemy();
            GalleryShot::SavePage(game, QString("%1-%2").arg(world).arg(fight->AssetName()));
        }
    }
}
