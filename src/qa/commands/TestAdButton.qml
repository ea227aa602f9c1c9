import QtQuick
import Vellmoor

// A testers' button that shows a test ad; content sets its type.
AdTester {
    adButton: button
    width: button.width
    height: button.height

    TextButton { id: button; objectName: "testAdButton"; key: "qa.ads.show_test_ad"; tone: Theme.blue }
}
