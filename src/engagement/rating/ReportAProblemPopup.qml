import QtQuick
import Vellmoor

// An offer to tell support what went wrong, by mail.
ReportAProblemPopupGraphics {
    frame: frame
    reportAProblemButton: emailUs

    DialogFrame {
        id: frame
        objectName: "reportAProblemFrame"
        titleKey: "report_a_problem.title"
        tone: Theme.blue

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            source: "rating/art/letter"
        }
        Body { width: parent.width; height: 84; key: "report_a_problem.text"; size: 22 }
        Well {
            width: parent.width
            height: 64

            Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 36 }
            Body {
                x: 62
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 76
                height: 48
                size: 17
                color: Theme.muted
                align: Qt.AlignLeft | Qt.AlignVCenter
                key: "report_a_problem.details"
            }
        }
        TextButton {
            id: emailUs
            objectName: "reportAProblemButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            icon: "mail"
            key: "report_a_problem.button"
        }
    }
}
