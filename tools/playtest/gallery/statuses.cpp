#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_graphics.h"
#include "combat/statuses/status_library.h"
#include "core/game_services.h"
#include "platform/assets/archive.h"
#include "playtest/gallery.h"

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

GALLERY_SHOT_BEFORE_BOOT("battle-statuses") {
    using enum SpecialStatus;
    game.Start({.deck = {"slash", "slash", "slash"}, .enemies = {"{}", "{}", "{}"}});
    const auto apply = [&](StatusOwner side, std::vector<SpecialStatus> statuses, bool toAll) {
        for (const SpecialStatus status : statuses) {
            game.Await(Get<IStatusService>()->ApplyBehaviourStatus(status, side, 3, 2, toAll));
        }
    };
    apply(StatusOwner::Player, {Powerup, Thorns, Haste, Armored, Firewall, Bleed, Rust, Brittle, Weak, Deflect}, false);
    apply(StatusOwner::Enemy, {Poison, Weak}, true);
    apply(StatusOwner::Enemy, {Burning, Burning, ImminentBlast, RedCharge}, false);
    game.Advance(1);
    GalleryShot::SavePage(game, "icons");
    game.Tap("enemyBurning");
    game.Advance(1);
    GalleryShot::SavePage(game, "tooltip");
}
