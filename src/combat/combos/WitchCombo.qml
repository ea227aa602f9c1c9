import QtQuick
import Vellmoor

ComboWidget {
    tone: "#8d5fe0"
    hasCounter: false
    comboPopupForeground: "character/avatar/witch/victory"
    comboPopupBackground: "character/avatar/witch/impact_area"
}
