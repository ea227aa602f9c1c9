import QtQuick
import Vellmoor

PopupCureEventGraphics {
    inAnimator: fade
    outAnimator: fade
    healthbarGraphics: health
    healedLabel: healed
    healAnimator: mending
    continueButton: leaveCamp
    heroIdle: hero

    EventFade { id: fade }
    PointerArea { anchors.fill: parent }
    Backdrop { anchors.fill: parent; source: "run/events/camp" }
    Banner { x: 90; y: 44; width: 360; key: "event_camp_title"; tone: "#e08a3c" }
    Picture { id: warmth; x: 240; y: 290; width: 340; height: 340; source: "ui/art/glow"; tint: Theme.green; opacity: 0 }
    Figure { id: hero; x: 414 - width / 2; y: 556 - height; zoom: 0.9; mirrored: true }
    Particles { id: sparks; x: 350; y: 400; width: 120; height: 120; kind: "sparks" }
    Panel {
        x: 40
        y: 616
        width: 460
        height: 196

        Title { id: healed; x: 24; y: 18; width: 412; height: 44; color: Theme.light(Theme.green); opacity: 0 }
        Healthbar { id: health; x: 66; y: 70; width: 350; height: 36 }
        Icon { x: 38; y: 62; name: "heart"; size: 52 }
        Body { x: 28; y: 118; width: 404; height: 58; key: "event_camp_text"; color: Theme.muted }
    }
    TextButton {
        id: leaveCamp
        x: 130
        y: 842
        width: 280
        height: 78
        key: "ui.continue"

        NumberAnimation on opacity { from: 0; to: 1; duration: 200; running: leaveCamp.visible }
    }
    Animator {
        id: mending

        Clip {
            name: "heal"
            length: 1.2
            Track { target: warmth; property: "opacity"; keys: [0, 0, 0.3, 0.8, 1, 0] }
            Track { target: healed; property: "opacity"; keys: [0, 0, 0.2, 1] }
            Track { target: healed; property: "scale"; keys: [0, 0.5, 0.3, 1]; ease: Easing.OutBack }
            Cue { at: 0.2; onReached: sparks.Burst() }
        }
    }
}
