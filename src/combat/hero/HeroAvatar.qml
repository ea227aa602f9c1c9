import QtQuick
import Vellmoor

// The hero's face in its ring, with a state for every condition and reaction.
PlayerAnimatorGraphics {
    id: avatar

    implicitWidth: 100
    implicitHeight: 100
    animator: moods
    figure: face
    transformationVfx: aura

    Item {
        id: aura
        anchors.centerIn: parent
        visible: false

        Picture { id: auraRays; anchors.centerIn: parent; width: 190; height: 190; source: "ui/art/rays"; tint: "#9ff3ff" }
        Picture { anchors.centerIn: parent; width: 190; height: 190; source: "ui/art/glow"; tint: "#b48cff" }
        Particles { anchors.centerIn: parent; width: 110; height: 110; kind: "wisps" }
        Animator {
            initial: "turn"
            Clip { name: "turn"; length: 14; loop: true; Track { target: auraRays; property: "rotation"; keys: [0, 0, 1, 360]; ease: Easing.Linear } }
        }
    }
    Item {
        id: medal
        anchors.fill: parent

        Plate { anchors.fill: parent; radius: width / 2; tone: Theme.gold }
        Plate { anchors { fill: parent; margins: 6 } radius: width / 2; outline: 2; tone: aura.visible ? "#4a2f96" : "#4a7fc4" }
        Rectangle { id: light; anchors { fill: parent; margins: 8 } radius: width / 2; color: "transparent" }
        Item {
            id: head
            anchors.fill: parent

            Figure {
                id: face
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 7 }
                zoom: 0.76
                // The colours of the moods' tints below.
                washes: ["#58d040", "#1d1426", "#c4d4ff", "#ff3030", "#80709a", "#8fff90", "#ffe9a0", "#484058"]
            }
        }
    }
    Icon {
        id: sign
        x: 66; y: -4; size: 32; opacity: 0
        // The moods' symbols below.
        preloadNames: ["arrow_down", "eye", "heal", "heart", "poison", "sword", "warning"]
    }
    Particles { id: sparks; anchors.centerIn: parent; kind: "sparks" }

    // Every state sets everything, since any may follow any other.
    component Mood: Clip {
        id: mood

        property string skin: "calm"
        property string symbol: ""
        property var symbolShown: [0, symbol ? 1 : 0]
        property var symbolRise: [0, 0, 0.5, -4, 1, 0]
        property var tint: [0, "#00ffffff"]
        property var backlight: [0, "#00ffffff"]
        property var size: [0, 1]
        property var shake: [0, 0]
        property var tilt: [0, 0]
        property var sink: [0, 0]

        length: 1
        Track { target: face; property: "skin"; keys: [0, mood.skin] }
        Track { target: face; property: "tint"; keys: mood.tint }
        Track { target: face; property: "speed"; keys: [0, mood.skin === "dead" ? 0 : 1] }
        Track { target: light; property: "color"; keys: mood.backlight }
        Track { target: medal; property: "scale"; keys: mood.size }
        Track { target: medal; property: "offsetX"; keys: mood.shake }
        Track { target: head; property: "rotation"; keys: mood.tilt }
        Track { target: head; property: "offsetY"; keys: mood.sink }
        Track { target: sign; property: "name"; keys: [0, mood.symbol] }
        Track { target: sign; property: "opacity"; keys: mood.symbolShown }
        Track { target: sign; property: "offsetY"; keys: mood.symbolRise }
    }
    component Cheer: Mood {
        symbolShown: [0, 0, 0.2, 1, 0.7, 1, 1, 0]
        symbolRise: [0, 16, 1, -14]
    }

    Animator {
        id: moods
        initial: "char01_avatar_idle"

        Mood { name: "char01_avatar_idle"; loop: true }
        Mood { name: "char01_avatar_hurt01"; loop: true; length: 2; skin: "weary"; sink: [0, 0, 0.5, 1.5, 1, 0] }
        Mood {
            name: "char01_avatar_hurt02"; loop: true; skin: "weary"
            backlight: [0, "#70c8202c", 0.15, "#e0e0202c", 0.3, "#90c8202c", 0.45, "#e0e0202c", 1, "#70c8202c"]
            size: [0, 1, 0.15, 1.04, 0.3, 1, 0.45, 1.03, 0.7, 1]; tilt: [0, -4]; sink: [0, 1, 0.5, 3, 1, 1]
        }
        Mood {
            name: "char01_avatar_poison"; loop: true; length: 1.4; skin: "weary"; symbol: "poison"
            tint: [0, "#3058d040", 0.5, "#6058d040", 1, "#3058d040"]; backlight: [0, "#c02f7a3a"]; tilt: [0, -4, 0.5, 4, 1, -4]
        }
        Mood {
            name: "char01_avatar_blind"; loop: true; length: 1.6; skin: "hurt"; symbol: "eye"
            tint: [0, "#501d1426"]; backlight: [0, "#e0251a38"]; tilt: [0, -7, 0.5, 7, 1, -7]
        }
        Mood {
            name: "char01_avatar_fear"; loop: true; length: 0.6; skin: "hurt"; symbol: "warning"
            tint: [0, "#48c4d4ff"]; backlight: [0, "#e0402a6a"]; sink: [0, 3]
            tilt: [0, -2, 0.125, 2, 0.25, -2, 0.375, 2, 0.5, -2, 0.625, 2, 0.75, -2, 0.875, 2, 1, -2]
        }
        Mood {
            name: "char01_avatar_damage"; length: 0.5; skin: "hurt"
            tint: [0, "#e0ff3030", 0.2, "#90ff3030", 1, "#00ff3030"]; backlight: [0, "#ffe0202c", 1, "#00e0202c"]
            size: [0, 0.86, 0.4, 1.05, 1, 1]; shake: [0, 9, 0.15, -8, 0.35, 6, 0.55, -3, 0.8, 0]; tilt: [0, -12, 1, 0]
        }
        Mood {
            name: "char01_avatar_weak"; length: 0.9; skin: "weary"; symbol: "arrow_down"
            symbolShown: [0, 0, 0.2, 1, 0.7, 1, 1, 0]; symbolRise: [0, -8, 1, 18]
            tint: [0, "#0080709a", 0.3, "#8080709a", 1, "#0080709a"]; size: [0, 1, 0.4, 0.9, 1, 1]; tilt: [0, 0, 0.4, 9, 1, 0]
        }
        Cheer {
            name: "char01_avatar_powerup"; length: 0.8; skin: "fierce"; symbol: "sword"
            backlight: [0, "#00ff8a2e", 0.2, "#ffff8a2e", 1, "#00ff8a2e"]; size: [0, 1, 0.12, 0.92, 0.35, 1.16, 1, 1]
        }
        Cheer {
            name: "char01_avatar_heal"; length: 0.6; skin: "happy"; symbol: "heal"
            tint: [0, "#708fff90", 1, "#008fff90"]; backlight: [0, "#ff6cc56a", 1, "#006cc56a"]; size: [0, 1, 0.35, 1.1, 1, 1]
        }
        Cheer {
            name: "char01_avatar_revive"; length: 1.1; skin: "happy"; symbol: "heart"
            tint: [0, "#ffffe9a0", 0.7, "#00ffe9a0"]; backlight: [0, "#ffffd970", 1, "#00ffd970"]
            size: [0, 0.85, 0.3, 1.2, 1, 1]; tilt: [0, 14, 0.3, 0]
            Cue { at: 0.1; onReached: sparks.Burst() }
        }
        Mood {
            name: "char01_avatar_combo"; length: 0.6; skin: "fierce"
            tint: [0, "#00ffffff", 0.3, "#c0ffffff", 1, "#00ffffff"]; backlight: [0, "#00ffc040", 0.3, "#ffffc040"]
            size: [0, 1, 0.2, 0.88, 0.5, 1.22, 1, 1.08]
            Cue { at: 0.3; onReached: sparks.Burst() }
        }
        Mood {
            name: "char01_avatar_dead"; length: 0.6; skin: "dead"
            tint: [0, "#00484058", 1, "#90484058"]; backlight: [0, "#00251a38", 1, "#ff251a38"]; tilt: [0, 0, 1, 14]; sink: [0, 0, 1, 3]
        }
    }
}
