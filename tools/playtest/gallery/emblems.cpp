/*
 * Pictures emblems in battle and as a printed catalogue. The battle shots dress the swordsman
 * before they continue a saved run, then tap a worn emblem to explain it. The catalogue shots
 * gather entries in a Sheet, which turns them into QML cells and saves them page by page.
 */
#include "support/emblems.h"

#include "inventory/emblems/emblem_graphics.h"
#include "inventory/emblems/emblem_library.h"
#include "inventory/emblems/i_equipment_emblem_service.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"

namespace vellmoor {
namespace {

using enum EmblemType;

// Eight emblems of five kinds over three slots: Protected is worn three times and Undead twice, so
// repeated kinds are covered too.
void Dress(Harness& game) {
    WearEmblems(game, {Brawler, Protected, Undead}, AttributeType::Attack);
    WearEmblems(game, {Protected, Greed, Undead}, AttributeType::Defense);
    WearEmblems(game, {Protected, Patience}, AttributeType::Health);
}

// The index counts from 0 in the order FindAll returns, so 2 taps the third emblem. The fight must
// already be on screen.
void TapEmblem(Harness& game, int index) {
    game.Tap(game.FindAll<EmblemGraphics>().at(index));
    game.Advance(1);
}

// Makes a QML string literal: say "hi" becomes "say \"hi\"". The text is taken by value because
// replace edits it in place.
QString Quoted(QString text) {
    return '"' + text.replace('"', "\\\"") + '"';
}

// Entries of pictures, a name and a text, in two columns.
class Sheet {
public:
    void Add(const QStringList& pictures, const QString& name, const QString& text) {
        QString row;
        for (const QString& picture : pictures) row += "Icon { size: 32; name: " + Quoted(picture) + " }\n";
        // Each icon takes 32 plus 2 of spacing, so four icons leave the caption 260 - 4 * 34 = 124
        // and one leaves 226. All values go through a single arg call, so a percent sign and digit
        // within a name or text are not taken for a marker.
        cells_ << QString(R"(Column { width: 264; height: 114
            Row { spacing: 2; %1 Caption { width: 260 - %2 * 34; height: 38; size: 15; text: %3 } }
            Body { width: 260; height: 74; size: 15; text: %4 } })")
                      .arg(row, QString::number(pictures.size()), Quoted(name), Quoted(text));
    }

    void Save(GameHarness& game) const {
        // Two columns of eight: 8 * 114 and seven gaps of 4 from y 8 end at 948.
        constexpr int kPerPage = 16;
        // With 17 entries this saves page 1 with 16 and page 2 with one; an empty sheet saves
        // nothing.
        for (int first = 0; first < cells_.size(); first += kPerPage) {
            const auto page = game.LoadQml(
                "Rectangle { anchors.fill: parent; color: '#54407a'; Grid { x: 4; y: 8; spacing: 4; columns: 2\n" +
                cells_.mid(first, kPerPage).join('\n') + "} }");
            game.Step();
            GalleryShot::SavePage(game, QString::number(first / kPerPage + 1));
            // Every page fills its parent, so the old one goes before the next is loaded.
            Destroy(page);
        }
    }

private:
    QStringList cells_;
};

}  // namespace

// A fight of three in a saved run, with the emblems the swordsman wears beside his portrait, and one explained.
GALLERY_SHOT("battle-emblems") {
    Dress(game);
    ContinueSavedRun(game, {.fight = "conker_and_nettle_and_dewlop"});
    GalleryShot::SavePage(game, "row");
    TapEmblem(game, 1);
    GalleryShot::SavePage(game, "tooltip");
}

// The first fight of a saved run, where the third of the swordsman's emblems is tapped.
GALLERY_SHOT("emblem-tooltip") {
    Dress(game);
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    TapEmblem(game, 2);
}

GALLERY_SHOT("emblems") {
    const auto service = Get<IEquipmentEmblemService>();
    Sheet sheet;
    for (const EmblemType type : EnumValues<EmblemType>()) {
        if (type == None) continue;
        const EmblemIconSet& icons = service->GetEmblemContent(type).IconSet;
        sheet.Add({icons.Blank, icons.Bronze, icons.Silver, icons.Gold}, service->GetEmblemName(type),
                  service->GetEmblemFullDescription(type));
    }
    sheet.Save(game);
}

GALLERY_SHOT("items") {
    Sheet sheet;
    const auto library = Get<IInventoryService>()->GetEquipmentLibrary();
    for (const auto& row : library->LibraryEntries) {
        const auto item = game.Await(row.GetMyEquipmentEntry());
        sheet.Add({item->Image}, item->Name(), item->Description());
    }
    sheet.Save(game);
}

}  // namespace vellmoor
