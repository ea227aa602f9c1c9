import QtQuick
import Vellmoor

ComboWidget {
    tone: Theme.red
    hasCounter: true
    comboPopupForeground: "character/avatar/swordsman/victory"
    comboPopupBackground: "character/avatar/swordsman/impact_area"
}
