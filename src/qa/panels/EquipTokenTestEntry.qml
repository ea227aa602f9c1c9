import QtQuick
import Vellmoor

// One token of one hero: balance, lifetime total, the quantity to apply, and a reset.
EquipTokenTestEntryGraphics {
    width: parent.width
    height: message.text === "" ? 150 : 150 + message.height + 6
    tokenNameLabel: tokenName
    currentValueLabel: current
    lifetimeValueLabel: lifetime
    inputField: stepper.input
    addSubtractQuantity: stepper
    updateValueButton: update
    resetTokenButton: reset
    messageLabel: message

    Plate { anchors.fill: parent; radius: 12; tone: Theme.panel }
    Caption {
        id: tokenName
        x: 14; y: 10
        width: parent.width - 28
        height: 24
        size: 18
        color: Theme.gold
        align: Qt.AlignLeft | Qt.AlignVCenter
        wrap: false
    }
    Body { id: current; x: 14; y: 38; width: 190; height: 44; size: 16; align: Qt.AlignLeft | Qt.AlignVCenter }
    Body { id: lifetime; x: 214; y: 38; width: parent.width - 228; height: 44; size: 16; align: Qt.AlignLeft | Qt.AlignVCenter }
    QuantityStepper { id: stepper; x: 8; y: 86; width: 224 }
    TextButton { id: update; objectName: "update"; x: 238; y: 88; width: 100; height: 52; key: "qa.panels.update"; tone: Theme.green }
    TextButton { id: reset; objectName: "reset"; x: parent.width - width - 10; y: 88; width: parent.width - 352; height: 52; key: "qa.panels.reset"; tone: Theme.red }
    Body {
        id: message
        objectName: "message"
        x: 14; y: 146
        width: parent.width - 28
        size: 16
        color: Theme.gold
        align: Qt.AlignLeft
        visible: text !== ""
    }
}
