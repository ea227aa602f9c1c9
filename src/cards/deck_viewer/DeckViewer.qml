import QtQuick
import Vellmoor

DeckViewerGraphics {
    id: viewer

    // How many cards are previewed above the grid: none, the left one, or both with `arrowIcon` between them.
    property int previews: 0
    // Keeps room for the action button.
    property bool selectable: previews > 0
    // Room between the description and the grid, for controls of the popup's own.
    property real headerHeight: 0
    property alias arrowIcon: arrow.name
    property alias leftHintKey: left.hintKey
    property alias rightHintKey: right.hintKey
    property alias tone: frame.tone
    readonly property alias panel: frame.panel

    width: 540
    height: 960
    cardTemplate: Component { ListCard {} }
    cardsContainer: grid
    leftSelectionSlot: left
    rightSelectionSlot: right
    actionButton: action
    closeButton: frame.closeButton
    outsideCloseButton: frame.outsideButton
    titleLabel: frame.titleLabel
    descriptionLabel: description
    animator: frame.animator

    PopupFrame {
        id: frame
        panelWidth: 524
        panelHeight: 860

        Body { id: description; y: -16; width: parent.width; height: 50; size: 19 }
        Row {
            id: previewRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            height: viewer.previews > 0 ? 240 : 0
            spacing: 18
            visible: viewer.previews > 0

            PreviewCard { id: left; hintKey: "deck_viewer_pick" }
            Icon { id: arrow; y: 88; name: "arrow_right"; size: 48; visible: viewer.previews > 1 }
            PreviewCard { id: right; visible: viewer.previews > 1 }
        }
        Well {
            anchors { fill: parent; margins: -14; topMargin: previewRow.y + previewRow.height + viewer.headerHeight }
            anchors.bottomMargin: viewer.selectable ? 68 : -14

            ScrollArea {
                anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
                content: grid

                Grid { id: grid; x: 4; columns: 3; columnSpacing: 13; rowSpacing: 24; topPadding: 8; bottomPadding: 18 }
            }
        }
        TextButton { id: action; x: (parent.width - width) / 2; y: parent.height - 58; width: 260 }
    }
}
