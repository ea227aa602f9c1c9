import QtQuick
import Vellmoor

HeroStatsDisplayer {
    component Stat: StatDisplayer {
        property alias icon: symbol.name
        property alias key: name.key

        width: 166
        height: 42
        finalStatText: value
        statModifierText: modifier

        Icon { id: symbol; y: 2; size: 38 }
        Caption { id: value; x: 46; height: 42; size: 26 }
        // With a bonus, the name goes up to make room for the sum beneath it.
        Caption { id: name; x: modifier.x; width: modifier.width; height: modifier.text === "" ? 42 : 20; wrap: false; align: Qt.AlignRight; color: Theme.muted }
        Caption { id: modifier; x: value.x + value.width + 4; y: 20; width: parent.width - x; height: 22; visible: text !== ""; wrap: false; align: Qt.AlignRight; color: Theme.green }
    }

    width: 192
    height: 150
    attackDisplayer: attack
    defenseDisplayer: defense
    hpDisplayer: health

    Plate { anchors.fill: parent }
    Column {
        anchors.centerIn: parent

        Stat { id: attack; icon: "equipment/library/attack"; key: "attribute_attack" }
        Stat { id: defense; icon: "equipment/library/defense"; key: "attribute_defense" }
        Stat { id: health; icon: "equipment/library/health"; key: "attribute_health" }
    }
}
