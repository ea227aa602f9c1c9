import QtQuick
import Vellmoor

// What a development build shows over every screen for its testers: a button to drag out of the way, which opens
// the testers' menu, as three quick taps in the screen's corners do, and the log console, all within the safe area.
TestersOverlayGraphics {
    objectName: "testersOverlay"
    width: 540
    height: 960
    button: testersButton
    gesture: gesture
    menu: menu
    logConsole: logConsole
    consoleToggler: toggler

    TripleTouchDisable { id: gesture; objectsToToggle: [menu] }
    ConsoleOverlayToggler { id: toggler; consoleObject: logConsole }

    // What the overlay shows keeps to the part of the screen that nothing of the device covers.
    SafeAreaHelper {
        width: parent.width
        height: parent.height

        Item {
            objectName: "SafeArea"

            LogConsole { id: logConsole; objectName: "logConsole"; visible: false }
            TestersMenu { id: menu; objectName: "testersMenu"; visible: false }
            DraggableButton {
                id: testersButton
                objectName: "testersButton"
                x: 2
                y: 250
                width: 48
                height: 52
                area: face

                IconButton { id: face; anchors.fill: parent; size: 48; icon: "menu"; tone: Theme.grey; sound: ""; opacity: 0.85 }
            }
        }
    }
}
