import QtQuick
import Vellmoor

AdventureNavigationGraphics {
    property QtObject blackout
}
