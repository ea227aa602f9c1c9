import QtQuick
import Vellmoor

EventCardInfo {
    id: popup

    titleKey: "event_shop_result"
    tone: Theme.gold

    Animator {
        initial: "handed over"

        Clip {
            name: "handed over"
            length: 0.5
            Track { target: popup.card; property: "scale"; keys: [0, 0.3, 1, 1]; ease: Easing.OutBack }
            Track { target: popup.card; property: "rotation"; keys: [0, -25, 1, 0]; ease: Easing.OutBack }
        }
    }
}
