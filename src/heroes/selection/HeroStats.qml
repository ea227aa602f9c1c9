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
        Caption { id: name; anchors.fill: modifier; visible: modifier.text === ""; size: 17; wrap: false; align: Qt.AlignRight; color: Theme.muted }
        Caption { id: modifier; x: value.x + value.width; width: parent.width - x; height: 42; size: 16; wrap: false; align: Qt.AlignRight; color: Theme.green }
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
