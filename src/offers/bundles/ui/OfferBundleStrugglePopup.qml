import QtQuick
import Vellmoor

// A struggle bundle, offered to a player who keeps losing in the last world reached.
OfferBundlePopup { tone: Theme.red }
