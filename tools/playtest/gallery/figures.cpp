/*
 * Lays out the drawn figures and backdrops of the archives on contact sheets. Addresses are
 * collected by file extension, put into a grid of QML cells and saved as pages. Each sheet is
 * destroyed before the next is built, and nothing here asks for a game service, as these shots run
 * before boot.
 */
#include "platform/animation/figure.h"
#include "platform/assets/archive.h"
#include "playtest/gallery.h"

namespace vellmoor {
namespace {

// The extension is tested on the file name, but the address is built from the asset name: asset c
// of archive a/b gives a/b/c.
QStringList AddressesIn(const QString& name, const QString& extension) {
    QStringList addresses;
    const Ref<Archive> archive = Archives::Open(name);
    for (const QString& asset : archive->AssetNames()) {
        if (archive->FileName(asset).endsWith(extension)) addresses << name + '/' + asset;
    }
    return addresses;
}

// The cell is a QML template whose %1 takes an address. The caller has to destroy the sheet
// returned.
Ref<QQuickItem> ShowSheet(GameHarness& game, int columns, const QString& cell, const QStringList& addresses) {
    QString cells;
    for (const QString& address : addresses) cells += cell.arg(address) + '\n';
    // The cells go in last, so nothing inside them is mistaken for a marker.
    const auto sheet = game.LoadQml(
        QString("Plate { anchors.fill: parent; radius: 0; outline: 0; tone: '#6d8f86'; Grid { columns: %1\n%2} }")
            .arg(columns)
            .arg(cells));
    game.Step();
    return sheet;
}

}  // namespace

// The figures of each archive at rest, winding up and striking.
GALLERY_SHOT_BEFORE_BOOT("figures") {
    for (const QString& archive : Archives::Names()) {
        const QStringList addresses = AddressesIn(archive, ".figure.svg");
        if (addresses.empty()) continue;
        const auto sheet =
            ShowSheet(game, 4, "Figure { source: '%1'; fit: true; width: 135; height: 188; scale: 0.88 }", addresses);
        // Worlds have an archive of foes and one of bosses, so the page is named after the whole archive.
        const QString page = QString(archive).replace('/', '-');
        GalleryShot::SavePage(game, page);
        for (Figure* figure : game.FindAll<Figure>()) figure->Play("attack");
        // Time adds up over one attack: the wind-up is taken at 0.22 seconds and the strike at
        // 0.44.
        for (const char* moment : {"-wind-up", "-strike"}) {
            game.Advance(0.22);
            GalleryShot::SavePage(game, page + moment);
        }
        // Otherwise the next archive's FindAll would also find these figures.
        Destroy(sheet);
    }
}

// Backdrops of all archives are pooled, so a page may mix archives and is numbered instead of
// named. Nine cells of 180 by 320 make a square grid of three, 540 by 960; 20 backdrops would give
// three pages, the last with two.
GALLERY_SHOT_BEFORE_BOOT("backdrops") {
    constexpr int kPerPage = 9;
    QStringList addresses;
    for (const QString& archive : Archives::Names()) addresses << AddressesIn(archive, ".backdrop.svg");
    for (int first = 0; first < addresses.size(); first += kPerPage) {
        const auto sheet = ShowSheet(game, 3, "Backdrop { source: '%1'; width: 180; height: 320; clip: true }",
                                     addresses.mid(first, kPerPage));
        GalleryShot::SavePage(game, QString::number(first / kPerPage + 1));
        Destroy(sheet);
    }
}

}  // namespace vellmoor
