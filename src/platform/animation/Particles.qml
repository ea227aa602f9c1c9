import QtQuick
import Vellmoor

ParticleEffect {
    id: effect

    // Ambient kinds have a `rate` a second for a whole screen, bursts a `count`. Angles are clockwise from the right.
    readonly property var kinds: ({
        fireflies: { image: "glow", color: "#e9ff8a", rate: 5, life: 5, size: 15, speed: 14, spread: 180, wander: 40 },
        stars: { image: "star", color: "#fff6d8", rate: 6, life: 2.6, size: 12, speed: 0, top: 0.45 },
        dust: { image: "glow", color: "#99fff0cf", rate: 6, life: 6, size: 8, speed: 12, angle: 350, spread: 40 },
        embers: { image: "glow", color: "#ff9a3c", rate: 9, life: 4, size: 11, endSize: 4, speed: 55, angle: 275,
                  spread: 20, wander: 60 },
        wisps: { image: "glow", color: "#88a8f5e4", rate: 2.5, life: 6, size: 34, speed: 14, angle: 270, spread: 60,
                 wander: 24 },
        bubbles: { image: "bubble", color: "#c8e8fbff", rate: 4, life: 6, size: 12, endSize: 18, speed: 48, angle: 270,
                   spread: 8, wander: 30 },
        leaves: { image: "leaf", color: "#b4d858", rate: 2, life: 7, size: 15, speed: 46, angle: 65, spread: 20,
                  spin: 110, hues: 0.12, wander: 40 },
        sparks: { image: "star", color: "#ffe28a", count: 22, life: 0.55, size: 26, endSize: 6, speed: 260, spread: 180,
                  gravity: 380, spin: 200 },
        confetti: { image: "scrap", color: "#f0a8a0", count: 90, life: 2.6, size: 14, speed: 460, angle: 270,
                    spread: 42, gravity: 520, spin: 520, hues: 0.7 },
        puffs: { image: "puff", color: "#d8f2ecf4", count: 12, life: 0.7, size: 38, endSize: 74, speed: 90, spread: 180,
                 gravity: -70, spin: 50 }
    })

    Loader {
        anchors.fill: parent
        active: GraphicsInfo.api > GraphicsInfo.Software && effect.kind !== ""
        // By name, so that Qt's particle module is not even loaded where it cannot draw.
        Component.onCompleted: setSource("ParticleField.qml", { effect: effect })
    }
}
