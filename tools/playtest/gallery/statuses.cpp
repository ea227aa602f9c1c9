#include "cards/card.h"
#include "cards/card_config.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_graphics.h"
#include "combat/statuses/status_library.h"
#include "core/game_services.h"
#include "platform/assets/archive.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"

using namespace vellmoor;

// Every status of the hero, then every status of the enemies.
GALLERY_SHOT("statuses") {
    const auto library = Archives::Open(StatusLibrary::kArchive)->Load<StatusLibrary>(StatusLibrary::kName);
    game.LoadQml("Plate { z: 1000; width: 540; height: 960; radius: 0; outline: 0; tone: '#6b7a4a' }");
    int place = 0;
    for (const StatusOwner side : EnumValues<StatusOwner>()) {
        for (const auto& entry : library->GetStatusLibrary(side)) {
            const auto cell = game.LoadQml(QString(R"(Item { z: 1001; x: %1; y: %2
                StatusIcon { charging: %3 }
                Caption { x: 52; width: 116; height: 42; key: "%4"; align: Qt.AlignLeft } })")
                                               .arg(14 + place % 3 * 174)
                                               .arg(30 + place / 3 * 64)
                                               .arg(entry->IsChargeStatus ? "true" : "false", entry->titleKey));
            const StatusActivationSettings settings{
                .Charges = 1 + place++ % 12, .Status = entry->Status, .IsChargingStatus = entry->IsChargeStatus};
            game.Await(cell->findChild<StatusGraphics*>()->SetupGraphics(settings, entry, [](SpecialStatus) {}));
        }
        place += 3;
    }
}

// The statuses that the swordsman's cards give him, beside the rust of the stump snail, in a saved run's fight played
// by pointer until the rust is on him; then the rust explained.
GALLERY_SHOT("battle-statuses") {
    const QStringList cards{"battle_cry",    "marching_song",    "turn_the_blade",
                            "hold_the_line", "plant_the_shield", "scything_arc"};
    ContinueSavedRun(game, {.fight = "stumpsnail_and_cudgel_nob", .takenCards = cards + cards});
    // Each of them once as it comes to hand, until the snail's rust is on him: how long that takes rests on the draws.
    QStringList left = cards;
    for (int turn = 0; !game.CanTap("heroRust"); ++turn) {
        if (turn == 12 || BattleHarness::IsOver()) throw Error("The snail's rust never came");
        for (int slot = 0; slot < 3 && BattleHarness::ActionPoints() > 0; ++slot) {
            const auto held = BattleHarness::CardIn(slot);
            if (held && left.removeOne(held->Card->Config->AssetName())) game.Play(slot);
        }
        if (!game.CanTap("heroRust")) game.EndTurn();
    }
    game.Advance(1);
    GalleryShot::SavePage(game, "icons");
    game.Tap("heroRust");
    game.Advance(1);
    GalleryShot::SavePage(game, "tooltip");
}
