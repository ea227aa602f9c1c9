import QtQuick
import Vellmoor

// The starter bundle, offered once the first items have been worn.
OfferBundlePopup { tone: Theme.gold }
