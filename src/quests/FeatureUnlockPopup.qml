import QtQuick
import Vellmoor

FeatureUnlockPopupGraphics {
    frame: frame
    featureImage: icon
    featureNameText: name
    popupGraphicsGroup: frame
    animationHolder: animationHolder
    currencyToHolderSpawner: spawner
    continueButton: continueButton

    FeatureUnlockAudioPlayer { automaticallyReturnBgmVolumeToNormal: true }

    PopupFrame {
        id: frame
        titleKey: "feature_unlock.title"
        tone: Theme.purple
        contentHeight: 470

        Well {
            id: stage
            width: parent.width
            height: 270

            Picture { anchors.centerIn: parent; width: 300; height: 300; source: "ui/art/rays"; tint: Theme.gold; opacity: 0.5 }
            Picture { anchors.centerIn: parent; width: 240; height: 240; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.6 }
            Picture { id: icon; anchors.centerIn: parent; width: 150; height: 150; oversampling: 1.3 }
            Item { id: animationHolder; anchors.fill: parent }
        }
        Title { id: name; y: 284; width: parent.width; height: 50; size: Theme.titleSize; color: Theme.gold }
        Body { y: 338; width: parent.width; height: 40; key: "feature_unlock.hint" }
        TextButton {
            id: continueButton
            anchors.horizontalCenter: parent.horizontalCenter
            y: 392
            width: 240
            height: 66
            key: "ui.continue"
            tone: Theme.gold
        }
    }
    // Outside the frame, which hides while the icon flies.
    FeatureIconToHolderSpawner {
        id: spawner
        x: 270
        y: 400
        sound: "Buff"
        featureIconTemplate: MovableFeatureIconGraphics {
            width: 96
            height: 96
            currencyImage: flying
            moveDuration: 0.6
            delayAfterAnimation: 0.2

            Picture { id: flying; anchors.fill: parent; oversampling: 1.3 }
        }
    }
}
