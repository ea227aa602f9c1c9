/*
 * Reads the key of the verbose-log preference from the settings, and turns a placement's
 * enumerator into its text id.
 */
#include "core/constants/ads_constants.h"

#include "platform/services/settings.h"
#include "platform/system/error.h"

namespace vellmoor {

QString AdsConstants::MediatorVerboseModeKey() {
    return Settings::Text("ads/verbose_mode_key");
}

QString AdsConstants::PlacementIdFromSerializedPlacement(AdPlacementSerialized placementSerialized) {
    // None has no id and ends in the Error below, as does an enumerator without a line here.
    if (placementSerialized == AdPlacementSerialized::TimedRewardCrystal) return PlacementIDs::TimedRewardCrystal;
    throw Error("placementSerialized is out of range: " + EnumName(placementSerialized));
}

}  // namespace vellmoor
