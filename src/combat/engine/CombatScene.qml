import QtQuick
import Vellmoor

CombatInitializer {
    backgroundImage: backdrop
    screenEffectsHolder: screenEffects
    gradientGraphics: gradient
    blackout: blackout
    loadingObject: loading
    navigation: navigation
    gameAreaToggleables: [field, table, topBar]
    scaleResetedObjects: [heroPanel, comboHolder]
    stageLabel: stageLabel
    pauseMenuButton: pause
    helpMenuButton: help
    cardsPopupButton: testersCards
    navigationDeckButton: navigation.deckButton
    leftEnemySlot: leftSlot
    centerEnemySlot: centerSlot
    rightEnemySlot: rightSlot
    changeFocusLeftButton: focusLeft
    changeFocusRightButton: focusRight
    enemyTemplate: Component { Enemy {} }
    cardSlots: [slot0, slot1, slot2]
    cardPlayArea: playArea
    tooltip: cardTooltip
    combatTooltipGraphics: combatTooltip
    deckHolder: drawPile
    discardPileHolder: discardPile
    cardTemplate: Component { HandCard {} }
    playerAvatar: heroPanel
    playerStatus: heroStatuses
    comboHolder: comboHolder
    actionCounter: actionCounter
    endTurnButton: endTurn

    Backdrop { id: backdrop; anchors.fill: parent }
    Item { id: screenEffects; anchors.fill: parent }

    GameAreaToggleable {
        id: field
        anchors.fill: parent

        Item {
            id: enemies
            anchors.fill: parent

            EnemySlot { id: leftSlot; x: 92; y: 440 }
            EnemySlot { id: rightSlot; x: 448; y: 440 }
            EnemySlot { id: centerSlot; x: 270; y: 474 }
        }
        IconButton { id: focusLeft; x: 134; y: 514; size: 44; icon: "arrow_left" }
        IconButton { id: focusRight; x: 362; y: 514; size: 44; icon: "arrow_right" }
    }

    AdventureNavigation { id: navigation; anchors.fill: parent; blackout: blackout }

    GameAreaToggleable {
        id: table
        anchors.fill: parent

        CardPlayArea { id: playArea; width: 540; height: 580 }
        Rectangle {
            y: 612
            width: 540
            height: 348
            gradient: Gradient {
                GradientStop { position: 0; color: "#3f2d5c" }
                GradientStop { position: 1; color: "#241a35" }
            }

            Rectangle { width: 540; height: 4; color: Theme.ink }
            Rectangle { y: 5; width: 540; height: 2; color: Theme.trim }
        }
        HeroStatuses { id: heroStatuses; x: 10; y: 562 }
        Item { id: comboHolder; x: 428; y: 536; width: 104; height: 76 }
        CardSlot { id: slot0; x: 15; y: 624 }
        CardSlot { id: slot1; x: 190; y: 624 }
        CardSlot { id: slot2; x: 365; y: 624 }
        HeroPanel { id: heroPanel; emblemGraphics: emblemRow; y: 850 }
        Row {
            x: 174 - width / 2
            y: 896

            ActionCounter { id: actionCounter }
            ManaCounter {}
        }
        CardPile { id: drawPile; x: 240; y: 902; icon: "deck" }
        CardPile { id: discardPile; x: 294; y: 902; icon: "discard" }
        ReadyButton { id: endTurn; x: 362; y: 868; width: 168; height: 74 }
    }

    ScreenGradient { id: gradient }

    GameAreaToggleable {
        id: topBar
        anchors.fill: parent

        IconButton { id: pause; x: 14; y: 14; icon: "pause" }
        Pill {
            x: 130
            y: 18
            width: 280
            height: 44

            Title { id: stageLabel; anchors { fill: parent; leftMargin: 14; rightMargin: 14 } size: 20; wrap: false }
        }
        IconButton { id: help; x: 474; y: 14; icon: "help" }
        HideByCondition {
            byBuild: true
            buildToHide: HideByCondition.Production

            IconButton { id: testersCards; objectName: "testersCardsButton"; x: 474; y: 76; icon: "cards"; tone: Theme.grey }
        }
        EmblemRow { id: emblemRow; x: 14; y: 70 }
    }

    CardTooltip { id: cardTooltip }
    CombatTooltip { id: combatTooltip }

    // In front of the cards, which are lifted.
    SortingLayer {
        anchors.fill: parent
        sortingLayer: 450

        Blackout { id: blackout }
        Icon {
            id: loading
            anchors.centerIn: parent
            name: "ui/art/sparkle"
            size: 64
            visible: false

            RotationAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: loading.visible }
        }
    }
}
