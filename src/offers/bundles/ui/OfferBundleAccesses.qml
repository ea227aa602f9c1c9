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

        OfferBundleAccess { id: starter; offerBundle: "Starter"; buttonName: "offerBundleStarter"; icon: "offer-bundles/art/button_starter" }
        OfferBundleAccess { id: world2; offerBundle: "Struggle2"; buttonName: "offerBundleStruggle2"; icon: "offer-bundles/art/button_struggle2"; tone: Theme.red }
        OfferBundleAccess { id: world3; offerBundle: "Struggle3"; buttonName: "offerBundleStruggle3"; icon: "offer-bundles/art/button_struggle3"; tone: Theme.red }
        OfferBundleAccess { id: world4; offerBundle: "Struggle4"; buttonName: "offerBundleStruggle4"; icon: "offer-bundles/art/button_struggle4"; tone: Theme.red }
        OfferBundleAccess { id: world5; offerBundle: "Struggle5"; buttonName: "offerBundleStruggle5"; icon: "offer-bundles/art/button_struggle5"; tone: Theme.red }
    }
}
