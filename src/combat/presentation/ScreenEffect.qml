import QtQuick
import Vellmoor

// Shows a ScreenEffectConfig.
FullScreenEffect {
    id: effect

    property string source
    property color tint: "white"
    property real strength: 1
    property string motion: "Fade"
    // From 0, gone, to 1, fully there.
    property real shown: 0
    // Runs from 0 to 1 again and again.
    property real phase: 0
    readonly property real wave: Math.sin(2 * Math.PI * phase)
    readonly property real away: 1 - shown

    width: 540
    height: 960
    animator: life

    component Sheet: Picture {
        width: effect.width
        height: effect.height
        source: effect.source
        tint: effect.tint
        stretch: true
    }

    Item {
        width: effect.width
        height: effect.height
        x: effect.motion === "Drift" ? 22 * effect.wave : 0
        y: effect.motion === "Pour" ? height * (effect.phase * 5 % 1)
         : effect.motion === "Sweep" ? (height + 240) * effect.away - 80 : 0
        scale: ({ Drift: 1.1, Sweep: 1.17, CloseIn: 1 + 0.5 * effect.away, Slam: 1 + 0.9 * effect.away ** 3 })[effect.motion] ?? 1
        opacity: effect.strength * (effect.motion === "Sweep" ? 1 : effect.shown)
                 * (effect.motion === "Pulse" ? 0.8 + 0.2 * effect.wave : 1)

        Sheet {}
        Sheet { y: -height; visible: effect.motion === "Pour" }
    }
    Animator {
        id: life

        Clip { name: "one_shot"; length: 1.3; Track { property: "shown"; keys: [0, 0, 0.3, 1, 0.65, 1, 1, 0] } }
        Clip { name: "play_start"; length: 0.5; Track { property: "shown"; keys: [0, 0, 1, 1] } }
        Clip { name: "stop"; length: 0.5; Track { property: "shown"; keys: [0, 1, 1, 0] } }
    }
    Animator {
        initial: "run"

        Clip { name: "run"; length: 4; loop: true; Track { property: "phase"; keys: [0, 0, 1, 1]; ease: Easing.Linear } }
    }
}
