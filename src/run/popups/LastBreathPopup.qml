import QtQuick
import Vellmoor

PopupLastBreathGraphics {
    width: 540
    height: 960
    frame: frame
    rewardedAdButton: reviveByAd
    usePerseveranceButton: reviveByGift
    refuseButton: refuseButton
    loadingObj: loading
    usualText: adText
    giftUseText: giftText
    sequencePlayer: sequence
    countdownAnimator: countdown

    MomentFrame {
        id: frame
        wash: "#ee2e0c1a"
        ambience: "embers"
        openingSeconds: 0.7

        Picture { id: pulse; anchors.fill: parent; source: "screen-effects/common/vignette"; tint: "#c9243a"; oversampling: 0.25 }
        Sunburst { id: dawn; x: 270; y: 300; size: 760; opacity: 0 }
        HeroPose { id: fallen; x: 120; y: 110; pose: HeroPoseGraphics.Defeated }
        HeroPose { id: risen; x: 120; y: 110; opacity: 0 }
        Item {
            id: offer
            anchors.fill: parent

            Banner { x: 60; y: 44; width: 420; height: 72; key: "last_breath_title" }
            Panel { x: 40; y: 470; width: 460; height: 364 }
            PopupLastBreathCountdownAnimator {
                id: countdown
                x: 195
                y: 410
                width: 150
                height: 150
                numberText: number
                animator: beat

                Plate { anchors.fill: parent; radius: 75; tone: Theme.gold }
                Plate { anchors { fill: parent; margins: 12 } radius: 63; tone: Theme.red }
                Item { id: dial; anchors.fill: parent; Icon { x: 55; y: -14; name: "heart"; size: 40 } }
                Title { id: number; anchors.centerIn: parent; size: 84; outline: 6 }
                Animator { id: beat; Clip { name: "beat"; length: 0.5; Track { target: number; property: "scale"; keys: [0, 1, 0.15, 0.6, 0.5, 1.4, 1, 1] } } }
                Animator {
                    initial: "turn"

                    Clip { name: "turn"; length: 1; loop: true; Track { target: dial; property: "rotation"; keys: [0, 0, 1, 360]; ease: Easing.Linear } }
                }
            }
            Body { id: adText; x: 74; y: 580; width: 392; height: 76; size: 24; key: "last_breath_ad_text" }
            Body { id: giftText; anchors.fill: adText; size: 24; key: "last_breath_gift_text" }
            TextButton { id: reviveByAd; x: 105; y: 676; width: 330; height: 86; key: "last_breath_revive"; icon: "ad" }
            TextButton { id: reviveByGift; anchors.fill: reviveByAd; key: "last_breath_revive"; icon: "store/art/gift_perseverance" }
            Body { x: 74; y: 776; width: 392; height: 28; size: 18; color: Theme.muted; key: "last_breath_once" }
            TextButton { id: refuseButton; x: 140; y: 858; width: 260; height: 58; key: "last_breath_refuse"; tone: Theme.curse }
            Spinner { id: loading; anchors.centerIn: reviveByAd; visible: false }
        }
        Animator {
            id: sequence
            initial: "lastBreathIdle"

            Clip { name: "lastBreathIdle"; length: 1; loop: true; Track { target: pulse; property: "opacity"; keys: [0, 0.3, 0.12, 0.8, 0.26, 0.45, 0.38, 0.7, 1, 0.3] } }
            Clip {
                name: "lastBreathOut"
                length: 0.6
                Track { targets: [offer, pulse]; property: "opacity"; keys: [0, 1, 0.5, 0] }
                Track { target: fallen; property: "opacity"; keys: [0.2, 1, 1, 0] }
                Track { target: fallen; property: "offsetY"; keys: [0, 0, 1, 70] }
            }
            Clip {
                name: "lastBreathOutAd"
                length: 1
                Track { targets: [offer, pulse, fallen]; property: "opacity"; keys: [0, 1, 0.25, 0] }
                Track { targets: [dawn, risen]; property: "opacity"; keys: [0.1, 0, 0.3, 1] }
                Track { target: risen; property: "scale"; keys: [0.1, 0.9, 0.5, 1.2]; ease: Easing.OutBack }
            }
        }
    }
}
