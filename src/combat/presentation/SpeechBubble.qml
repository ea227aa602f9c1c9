import QtQuick
import Vellmoor

SpeechBubbleGraphics {
    id: speech

    // Where the speaker stands, from the middle of the screen. The balloon moves aside to stay on the screen.
    property real screenX: 0
    property real textWidth: 220
    // The balloon hangs to the right of its tail, not over it.
    property bool leansRight: false
    readonly property real middle: screenX + (leansRight ? balloon.width / 2 - 26 : 0)
    readonly property real reach: 262 - balloon.width / 2

    speechContainer: container
    speechTextField: words
    bubbleAnimator: motion
    skipButton: skipSpeech

    Item {
        id: container
        visible: false

        Bubble {
            id: balloon
            x: Math.max(-speech.reach, Math.min(speech.middle, speech.reach)) - speech.screenX - width / 2
            y: -height - 12
            width: Math.max(70, words.width + 28)
            height: Math.max(Theme.touchSize, words.height + 20)
            tailX: -x

            Body { id: words; anchors.centerIn: parent; maxWidth: speech.textWidth; size: 18; parchment: true }
            Button { id: skipSpeech; anchors.fill: parent; sound: "" }
        }
    }
    Animator {
        id: motion

        Clip {
            name: "Bubble_Speech_in"
            length: 0.25
            Track { target: container; property: "scale"; keys: [0, 0.2, 1, 1]; ease: Easing.OutBack }
            Track { target: container; property: "opacity"; keys: [0, 0, 0.4, 1] }
        }
        Clip {
            name: "Bubble_Speech_out"
            length: 0.2
            Track { target: container; property: "scale"; keys: [0, 1, 1, 0.4]; ease: Easing.InBack }
            Track { target: container; property: "opacity"; keys: [0.4, 1, 1, 0] }
        }
    }
}
