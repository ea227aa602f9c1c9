/*
 * Goes through the archives' assets, keeps those stored as SVG files, and builds a captioned QML
 * cell for each before laying the cells out page by page.
 */
#include "platform/assets/archive.h"
#include "playtest/gallery.h"

namespace vellmoor {

// Every still picture and icon with its name, sixty to a page.
GALLERY_SHOT_BEFORE_BOOT("pictures") {
    // Six columns of 90 make 540 across, and ten rows of 80 + 16 make 960 down.
    constexpr int kPerPage = 60;
    QStringList cells;
    for (const QString& name : Archives::Names()) {
        const Ref<Archive> archive = Archives::Open(name);
        for (const QString& asset : archive->AssetNames()) {
            if (archive->FileName(asset) != asset + ".svg") continue;
            cells << QString(R"(Column {
                Picture { source: "%1/%2"; width: 90; height: 80 }
                Text { text: "%2"; color: "white"; width: 90; height: 16; font.family: "Cabin"; font.pixelSize: 11
                       horizontalAlignment: Text.AlignHCenter; elide: Text.ElideMiddle }
            })")
                         .arg(name, asset);
        }
    }
    // With 130 cells, pages 1 and 2 hold 60 each and page 3 the last 10, as mid() stops at the
    // end.
    for (int first = 0; first < cells.size(); first += kPerPage) {
        const auto page =
            game.LoadQml("Plate { anchors.fill: parent; radius: 0; outline: 0; tone: '#54407a'; Grid { columns: 6\n" +
                         cells.mid(first, kPerPage).join('\n') + "} }");
        game.Step();
        GalleryShot::SavePage(game, QString::number(first / kPerPage + 1));
        Destroy(page);
    }
}

}  // namespace vellmoor
