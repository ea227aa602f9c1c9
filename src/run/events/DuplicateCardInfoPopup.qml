import QtQuick
import Vellmoor

EventCardInfo {
    id: popup

    titleKey: "event_duplicate_result"
    tone: Theme.purple
    cards: [card, leftCard, rightCard]

    CardView { id: leftCard; x: 155; y: 249; width: 230 }
    CardView { id: rightCard; x: 155; y: 249; width: 230 }
    Animator {
        initial: "split"

        Clip {
            name: "split"
            length: 0.9
            Track { target: popup.card; property: "opacity"; keys: [0.3, 1, 0.5, 0] }
            Track { target: leftCard; property: "offsetX"; keys: [0.35, 0, 1, -122]; ease: Easing.OutBack }
            Track { target: leftCard; property: "rotation"; keys: [0.35, 0, 1, -5] }
            Track { target: rightCard; property: "offsetX"; keys: [0.35, 0, 1, 122]; ease: Easing.OutBack }
            Track { target: rightCard; property: "rotation"; keys: [0.35, 0, 1, 5] }
        }
    }
}
