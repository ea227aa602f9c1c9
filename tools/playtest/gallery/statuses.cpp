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

// The swordsman's own statuses from the cards of a saved run, played by pointer as they came to hand, beside the rust
// that the stump snail gives him; then the rust explained.
GALLERY_SHOT("battle-statuses") {
    const QStringList cards{"battle_cry",    "marching_song",    "turn_the_blade",
                            "hold_the_line", "plant_the_shield", "scything_arc"};
    ContinueSavedRun(game, {.fight = "stumpsnail_and_cudgel_nob", .takenCards = cards + cards});
    PlayEachOnce(game, cards);
    game.Advance(1);
    GalleryShot::SavePage(game, "icons");
    game.Tap("heroRust");
    game.Advance(1);
    GalleryShot::SavePage(game, "tooltip");
}
