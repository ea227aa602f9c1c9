import QtQuick
import Vellmoor

TutorialComboSequence { colours: ["green", "blue", "red", "red"] }
