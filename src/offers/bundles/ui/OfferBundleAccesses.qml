import QtQuick
import Vellmoor

// The campaign screen's column of offer bundle buttons, the starter bundle's on top. Only the bundles on offer take
// room in it.
OfferBundleAccessesController {
    width: 88
    height: column.height
    starterBundleAccessGraphics: starter
    struggleBundlesAccessGraphics: [world2, world3, world4, world5]

    Column {
        id: column
        spacing: 0

        OfferBundleAccess { id: starter; offerBundle: "Starter"; buttonName: "offerBundleStarter"; icon: "ui/art/chest_golden_closed" }
        OfferBundleAccess { id: world2; offerBundle: "Struggle2"; buttonName: "offerBundleStruggle2"; icon: "ui/art/chest_silver_closed"; tone: Theme.red }
        OfferBundleAccess { id: world3; offerBundle: "Struggle3"; buttonName: "offerBundleStruggle3"; icon: "ui/art/chest_silver_closed"; tone: Theme.red }
        OfferBundleAccess { id: world4; offerBundle: "Struggle4"; buttonName: "offerBundleStruggle4"; icon: "ui/art/chest_arcane_closed"; tone: Theme.red }
        OfferBundleAccess { id: world5; offerBundle: "Struggle5"; buttonName: "offerBundleStruggle5"; icon: "ui/art/chest_arcane_closed"; tone: Theme.red }
    }
}
