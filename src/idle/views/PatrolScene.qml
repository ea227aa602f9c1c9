import QtQuick
import Vellmoor

// The heroes on patrol, in a window on the world they last reached.
PatrolSceneGraphics {
    bgAnimation: backdrop
    enemyAnimation: foe
    heroAnimation: hero

    Well { anchors.fill: parent }
    Item {
        anchors { fill: parent; margins: 4 }
        clip: true

        // Scaled as the world's battles show it, with the ground in the window.
        Backdrop { id: backdrop; width: parent.width; height: width * 16 / 9; y: parent.height - height * 0.78 }
        Figure { id: hero; objectName: "patrolHero"; x: 50; y: 66; width: 140; height: parent.height - 78; fit: true }
        Figure { id: foe; objectName: "patrolFoe"; x: parent.width - 190; y: 66; width: 150; height: parent.height - 78; fit: true }
    }
}
