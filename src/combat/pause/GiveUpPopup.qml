import QtQuick
import Vellmoor

PopupGiveUpGraphics {
    frame: frame
    giveUpButton: frame.giveUp
    extraCloseButtons: [frame.nevermind]

    GiveUpQuestion { id: frame }
}
