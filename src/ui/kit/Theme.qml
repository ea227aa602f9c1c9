pragma Singleton
import QtQuick

// The game's colours and sizes.
QtObject {
    readonly property color ink: "#1d1426"
    readonly property color cream: "#fff4dc"
    readonly property color parchment: "#f6e7c6"
    readonly property color parchmentText: "#3a2740"
    readonly property color muted: "#bfb0dc"
    readonly property color well: "#251a38"
    readonly property color trim: "#b8935a"
    readonly property color dim: "#cc120c19"

    // Tones: each is a colour, and stands for a gradient from light(tone) to dark(tone).
    readonly property color gold: "#f2c14e"
    readonly property color purple: "#8a72c4"
    readonly property color green: "#6cc56a"
    readonly property color red: "#e8604c"
    readonly property color blue: "#58a6e8"
    readonly property color grey: "#857d92"
    readonly property color curse: "#80709a"
    readonly property color panel: "#54407a"
    readonly property color plum: "#664e96"

    readonly property var shades: ({
        [gold]: ["#ffd970", "#e8922e"],
        [purple]: ["#a08bd6", "#634a9c"],
        [green]: ["#8fdc72", "#379a4a"],
        [red]: ["#ee6650", "#a02638"],
        [blue]: ["#62b2f0", "#2c58ac"],
        [grey]: ["#948ca0", "#5f586c"],
        [curse]: ["#8c7ca6", "#463a5c"],
        [panel]: ["#54407a", "#30234a"],
        [plum]: ["#6e55a2", "#3c2c5e"],
        [parchment]: ["#fff4dc", "#f0dcb2"]
    })

    readonly property int outline: 3
    readonly property int radius: 16
    readonly property int gap: 12
    readonly property int margin: 24
    readonly property int touchSize: 44

    readonly property int hugeSize: 52
    readonly property int titleSize: 30
    readonly property int headingSize: 24
    readonly property int bodySize: 20
    readonly property int captionSize: 16

    function light(tone) { return shades[tone]?.[0] ?? Qt.lighter(tone, 1.15) }
    function dark(tone) { return shades[tone]?.[1] ?? Qt.darker(tone, 1.5) }
    // A bare name is one of the common icons; anything else is a picture's address.
    function icon(name) { return name === "" || name.includes("/") ? name : "ui/icons/" + name }
}
