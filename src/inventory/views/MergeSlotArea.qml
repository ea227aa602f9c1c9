import QtQuick
import Vellmoor

// The main place in the middle, a place on either side, and what the merge asks for below them.
MergeSlotAreaGraphics {
    id: area

    width: 500
    height: 250
    mergeRequirementsLabel: requirements
    mainSlotGraphics: main
    slotGraphics: [left, right]

    Picture { x: (area.width - 300) / 2; y: -30; width: 300; height: 220; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.35 }
    MergeSlot { id: left; objectName: "mergeSlot1"; x: 30; y: 46; size: 104 }
    MergeSlot { id: main; objectName: "mergeMainSlot"; x: (area.width - size) / 2; y: 20; size: 140 }
    MergeSlot { id: right; objectName: "mergeSlot2"; x: area.width - 30 - size; y: 46; size: 104 }
    Body { id: requirements; objectName: "mergeRequirements"; x: 10; y: 176; width: area.width - 20; height: 70; size: 19 }
}
