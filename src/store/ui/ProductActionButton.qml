import QtQuick
import Vellmoor

// One action button of a product popup, in the look of the payment that it takes.
ButtonSwapperByTransactionType {
    id: swapper
    property real buttonWidth: 260

    width: buttonWidth
    height: 66
    buttonEntries: [plain, iap, hc, sc, multi, keys, timed, ad]

    TextButton { id: plain; objectName: "actionPlain"; property string type: "None"; width: swapper.buttonWidth; tone: Theme.gold }
    TextButton { id: iap; objectName: "actionIap"; property string type: "Iap"; width: swapper.buttonWidth; tone: Theme.green }
    TextButton { id: hc; objectName: "actionHc"; property string type: "Hc"; width: swapper.buttonWidth; icon: "ui/art/gem"; tone: Theme.green }
    TextButton { id: sc; objectName: "actionSc"; property string type: "Sc"; width: swapper.buttonWidth; icon: "ui/art/coin"; tone: Theme.green }
    TextButton { id: multi; objectName: "actionMulti"; property string type: "MultiOfferHc"; width: swapper.buttonWidth; icon: "ui/art/gem"; tone: Theme.green }
    TextButton { id: keys; objectName: "actionKeys"; property string type: "ChestKey"; width: swapper.buttonWidth; icon: "ui/art/key_common"; tone: Theme.blue }
    TextButton { id: timed; objectName: "actionTimed"; property string type: "TimedReward"; width: swapper.buttonWidth; icon: "ad"; tone: Theme.purple }
    TextButton { id: ad; objectName: "actionAd"; property string type: "Ad"; width: swapper.buttonWidth; icon: "ad"; tone: Theme.purple }
}
