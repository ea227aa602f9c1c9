#include "combat/statuses/status_graphics.h"
#include "combat/statuses/status_library.h"
#include "platform/assets/archive.h"
#include "playtest/gallery.h"

using namespace vellmoor;

// Every status with its name and the pattern of its description, a page for each side.
GALLERY_SHOT("statuses") {
    const auto library = Archives::Open(StatusLibrary::kArchive)->Load<StatusLibrary>(StatusLibrary::kName);
    for (const StatusOwner side : EnumValues<StatusOwner>()) {
        const auto page = game.LoadQml("Plate { z: 1000; width: 540; height: 960; radius: 0; tone: '#6b7a4a' }");
        int y = 6;
        for (const auto& entry : library->GetStatusLibrary(side)) {
            const auto row = game.LoadQml(
                QString(R"(Item { z: 1001; y: %1
                StatusIcon { x: 8; charging: %2 }
                Caption { x: 56; width: 110; height: 42; key: "%3"; align: Qt.AlignLeft }
                Body { x: 168; width: 368; height: 44; size: 14; key: "%4"; align: Qt.AlignLeft } })")
                    .arg(y)
                    .arg(entry->IsChargeStatus ? "true" : "false", entry->titleKey, entry->descriptionKey));
            row->setParentItem(page.get());
            const StatusActivationSettings settings{
                .Charges = 3, .Status = entry->Status, .IsChargingStatus = entry->IsChargeStatus};
            game.Await(row->findChild<StatusGraphics*>()->SetupGraphics(settings, entry, [](SpecialStatus) {}));
            y += 45;
        }
        GalleryShot::SavePage(game, EnumName(side).toLower());
        Destroy(page);
    }
}
