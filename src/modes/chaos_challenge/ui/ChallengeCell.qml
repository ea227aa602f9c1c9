import QtQuick
import Vellmoor

// One challenge: its picture in a frame, its stars or its state below, the alert while it waits to be played, and a
// chained cover while it is locked. The whole cell is its button.
ChallengeGraphics {
    id: root

    width: 164
    height: 160
    challengeImage: picture
    button: tap
    baseButtonAnimator: breathing
    stateText: state
    stars: [star1.lit, star2.lit, star3.lit]
    alert: alertMark
    lockOverlay: cover
    animator: animator
    lockedDisclaimerAnimator: lockAnimator

    component Star: Item {
        property alias lit: litStar

        width: 34
        height: 34

        Picture { anchors.fill: parent; source: "chaos-challenge/art/star_dim" }
        Picture { id: litStar; anchors.fill: parent; source: "chaos-challenge/art/star_lit" }
    }

    Button {
        id: tap
        anchors.fill: parent
        sound: ""

        Item {
            id: face
            width: root.width
            height: root.height
            transformOrigin: Item.Center
            scale: tap.down ? 0.95 : 1

            Picture {
                id: glow
                anchors.centerIn: framed
                width: framed.width + 40
                height: framed.height + 40
                source: "ui/art/glow"
                tint: Theme.gold
                opacity: 0
            }
            Item {
                id: framed
                width: root.width
                height: 106

                Picture { id: picture; x: 5; y: 5; width: parent.width - 10; height: parent.height - 10; stretch: true }
                Picture { anchors.fill: parent; source: "chaos-challenge/art/cell_frame"; stretch: true }
                Item {
                    id: cover
                    anchors.fill: parent

                    Picture { id: chains; anchors.fill: parent; source: "chaos-challenge/art/lock_cover"; stretch: true }
                    Animator {
                        id: lockAnimator

                        Clip {
                            name: "Mission_Lock_Idle"
                            length: 0.01
                            Track { target: chains; property: "opacity"; keys: [0, 1, 1, 1] }
                            Track { target: chains; property: "scale"; keys: [0, 1, 1, 1] }
                            Track { target: chains; property: "rotation"; keys: [0, 0, 1, 0] }
                        }
                        Clip {
                            name: "Mission_Lock_Loockedfeedback"
                            length: 0.45
                            Track { target: chains; property: "rotation"; keys: [0, 0, 0.15, -5, 0.35, 5, 0.55, -3.5, 0.75, 2, 1, 0] }
                            Track { target: chains; property: "scale"; keys: [0, 1, 0.2, 1.05, 1, 1] }
                        }
                        Clip {
                            name: "Mission_Lock_Unlock"
                            length: 0.9
                            Track { target: chains; property: "scale"; keys: [0, 1, 0.3, 1.08, 1, 1.35]; ease: Easing.InQuad }
                            Track { target: chains; property: "opacity"; keys: [0, 1, 0.35, 1, 1, 0] }
                            Track { target: glow; property: "opacity"; keys: [0, 0, 0.4, 0.9, 1, 0] }
                        }
                    }
                }
                Icon { id: check; x: parent.width - 40; y: parent.height - 40; name: "check"; size: 34; opacity: 0 }
                Picture {
                    id: alertMark
                    x: parent.width - 30
                    y: -8
                    width: 36
                    height: 36
                    source: "chaos-challenge/art/alert"
                }
            }
            Row {
                id: starRow
                anchors.horizontalCenter: parent.horizontalCenter
                y: 114
                spacing: 6
                visible: !state.visible

                Star { id: star1 }
                Star { id: star2 }
                Star { id: star3 }
            }
            Pill {
                id: statePill
                anchors.horizontalCenter: parent.horizontalCenter
                y: 112
                width: 150
                height: 40
                visible: state.visible

                Caption { id: state; objectName: "challengeState"; anchors.centerIn: parent; width: parent.width - 16; height: 32; size: 18; color: Theme.gold }
            }
        }
    }
    Animator {
        id: breathing
        initial: "breathe"

        Clip {
            name: "breathe"
            length: 2.4
            loop: true
            Track { target: alertMark; property: "scale"; keys: [0, 1, 0.5, 1.12, 1, 1]; ease: Easing.InOutSine }
        }
    }
    Animator {
        id: animator

        Clip {
            name: "Initial_Idle"
            length: 0.01
            Track { target: glow; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: check; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: picture; property: "opacity"; keys: [0, 1, 1, 1] }
        }
        Clip {
            name: "Mission_Claim_Idle"
            length: 1.6
            loop: true
            Track { target: glow; property: "opacity"; keys: [0, 0.35, 0.5, 0.85, 1, 0.35]; ease: Easing.InOutSine }
            Track { target: statePill; property: "scale"; keys: [0, 1, 0.5, 1.06, 1, 1]; ease: Easing.InOutSine }
            Track { target: check; property: "opacity"; keys: [0, 0, 1, 0] }
        }
        Clip {
            name: "Mission_Claim_Clicked"
            length: 0.5
            next: "Mission_Claimed"
            Track { target: glow; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: framed; property: "scale"; keys: [0, 1, 0.3, 1.1, 1, 1]; ease: Easing.OutBack }
            Track { target: check; property: "opacity"; keys: [0, 0, 0.5, 1, 1, 1] }
            Track { target: check; property: "scale"; keys: [0, 0.4, 0.5, 0.4, 1, 1]; ease: Easing.OutBack }
        }
        Clip {
            name: "Mission_Claimed"
            length: 0.01
            Track { target: glow; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: framed; property: "scale"; keys: [0, 1, 1, 1] }
            Track { target: check; property: "opacity"; keys: [0, 1, 1, 1] }
            Track { target: check; property: "scale"; keys: [0, 1, 1, 1] }
            Track { target: picture; property: "opacity"; keys: [0, 0.8, 1, 0.8] }
        }
    }
}
