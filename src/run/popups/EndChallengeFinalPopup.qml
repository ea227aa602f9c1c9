import QtQuick
import Vellmoor

EndGameFinalPopup {
    titleKey: "end_challenge_title"
    textKey: "end_challenge_text"
    light: "#d79bff"
    tone: Theme.purple
}
