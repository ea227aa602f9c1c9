/*
 * Shows interface widgets side by side without opening a game screen. Each shot writes its sheet
 * as QML text and hands it to ShowSheet, which registers the tab labels, wraps the text in a
 * backdrop and loads it. One sheet sets out the widgets in several states; the other holds a popup
 * frame, whose animation the shot then starts itself.
 */
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "platform/animation/animator.h"
#include "playtest/gallery.h"

namespace {

using namespace vellmoor;

// The widgets text is the inside of a QML object whose braces are added here, so its own braces
// have to balance. Its positions count from the top left of a 540 by 960 plate.
void ShowSheet(GameHarness& game, const QString& widgets) {
    // Language, then key, then text: kit.weekly is Weekly in English and Semanales in Spanish. The
    // keys have to match those of the TabBar in kit-widgets.
    const char* texts = R"({"en": {"kit.daily": "Daily", "kit.weekly": "Weekly", "kit.feats": "Feats"},
                            "es": {"kit.daily": "Diarias", "kit.weekly": "Semanales", "kit.feats": "Hazañas"}})";
    // Comes before the load, because the TabBar is given keys rather than finished labels.
    Get<ILocalization>()->AddLocalizationStrings({{"kit", texts}});
    game.LoadQml("Plate { z: 1000; width: 540; height: 960; radius: 0; outline: 0; tone: '#34275a'\n" + widgets + '}');
}

}  // namespace

// The button grid, the tabs and the wells keep side margins of 18: three buttons of 160 with two
// gaps of 12 make 504, and 18 + 504 + 18 is 540.
GALLERY_SHOT("kit-widgets") {
    // A bar's text is written apart from its value, so change both together: the narrow bars pass
    // no maximum and give a fraction, 0.01 for 1/100. The list holds more than fits, so that it
    // has something to scroll: four rows of 52 make 208, against 172 inside its well. Tile tones
    // repeat after four, so the fifth, potion, is grey again.
    ShowSheet(game, R"(
        Portrait { x: 10; y: 8; source: "character/avatar/swordsman/avatar" }
        Row { x: 98; y: 20; spacing: 10
            Wallet { icon: "ui/art/coin"; text: "1,240" }
            Wallet { icon: "ui/art/gem"; text: "85"; plus: true }
            Wallet { icon: "ui/art/energy"; text: "4/5" } }
        Row { x: 18; y: 92; spacing: 12
            IconButton { icon: "scroll"; Badge {} }
            IconButton { icon: "gear" }
            IconButton { icon: "pause" }
            IconButton { icon: "help" }
            IconButton { icon: "back" }
            IconButton { icon: "mail"; Badge { text: "12" } }
            IconButton { icon: "music"; interactable: false }
            CloseButton {} }
        Caption { y: 158; width: 540; text: "World 1"; size: 22; color: Theme.gold }
        Title { y: 182; width: 540; text: "Mosswood"; size: Theme.hugeSize }
        TextButton { x: 20; y: 256; width: 260; height: 88; text: "Adventure" }
        ProgressBar { x: 292; y: 256; width: 230; value: 7; maximum: 12; text: "Best: battle 7 of 12" }
        ProgressBar { x: 292; y: 290; width: 230; value: 23; trail: 32; maximum: 50; tone: Theme.red; text: "23/50" }
        ProgressBar { x: 292; y: 324; width: 104; height: 20; value: 0.01; tone: Theme.green; text: "1/100" }
        ProgressBar { x: 418; y: 324; width: 104; height: 20; value: 1; tone: Theme.blue; text: "18/18" }
        Grid { x: 18; y: 358; columns: 3; spacing: 12
            TextButton { width: 160; text: "Skip +25"; tone: Theme.purple }
            TextButton { width: 160; text: "Upgrade"; tone: Theme.green }
            TextButton { width: 160; text: "Abandonar la partida"; tone: Theme.red }
            TextButton { width: 160; text: "Revive"; icon: "ad"; tone: Theme.blue }
            TextButton { width: 160; text: "1,090"; icon: "ui/art/gem" }
            TextButton { width: 160; text: "Locked"; icon: "lock"; interactable: false } }
        TabBar { x: 18; y: 516; width: 504; keys: ["kit.daily", "kit.weekly", "kit.feats"] }
        Row { x: 18; y: 584; spacing: 12
            ToggleSwitch { on: true }
            ToggleSwitch {}
            CheckBox { on: true }
            CheckBox {}
            IconAmount { y: 6; icon: "heart"; text: "40" }
            IconAmount { y: 6; icon: "ui/art/coin"; text: "+250"; color: Theme.gold } }
        Tooltip { x: 18; y: 644; title: "Poison"; tailX: 60
            text: "Loses <color=green>3</color> <sprite=3> each turn. Play <sprite=7><sprite=8><sprite=9> to <b>cleanse</b> a <sprite=10>." }
        Body { x: 292; y: 640; width: 230; height: 110
            text: "Deal <color=red>8</color> <sprite=4> and gain <color=blue>5</color> <sprite=5>. ¿Añadir <size=30>2</size><sprite=6> por <color=yellow>50</color> <sprite=0>?" }
        Well { x: 18; y: 770; width: 246; height: 176
            ScrollList { anchors { fill: parent; margins: 2 } padding: 10
                Repeater { model: ["Win 3 battles", "Open a chest", "Play 40 cards", "Slay a boss"]
                    Plate { width: parent.width; height: 52; tone: Theme.plum
                        Body { x: 16; height: 52; text: modelData } } } } }
        Well { x: 276; y: 770; width: 246; height: 176
            ScrollGrid { anchors { fill: parent; margins: 2 } spacing: 8
                Repeater { model: ["sword", "shield", "helmet", "armor", "potion", "key", "crown", "star", "book"]
                    Plate { width: 66; height: 66; tone: [Theme.grey, Theme.green, Theme.blue, Theme.purple][index % 4]
                        Icon { anchors.centerIn: parent; name: modelData; size: 46 } } } } }
    )");
}

GALLERY_SHOT("kit-popup") {
    ShowSheet(game, R"(
        Title { y: 150; width: 540; text: "Mosswood"; size: Theme.hugeSize }
        PopupFrame { objectName: "sample"; title: "Choose a reward"
            Body { width: parent.width; text: "It stays with you for this run." }
            Well { y: 46; width: parent.width; height: 180
                Row { anchors.centerIn: parent; spacing: 24
                    Icon { name: "ui/art/coin_pile"; size: 110 }
                    Icon { name: "ui/art/chest_golden_closed"; size: 110 }
                    Icon { name: "ui/art/gem_pile"; size: 110 } } }
            TextButton { anchors.bottom: parent.bottom; text: "Skip +25"; tone: Theme.purple }
            TextButton { anchors { bottom: parent.bottom; right: parent.right } text: "Take"; tone: Theme.green } }
    )");
    // The name has to match the frame's objectName above. No screen flow opens this popup, so its
    // entrance is started by hand, through the Animator that the frame has to offer as its
    // animator property.
    game.Find("sample")->property("animator").value<Animator*>()->Play("in");
}
