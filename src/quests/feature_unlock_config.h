#pragma once

#include "core/constants/feature_unlock_name.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"

namespace vellmoor {

// How one feature is announced when it unlocks.
struct FeatureUnlockConfig : Asset {
    FeatureUnlockName featureName = FeatureUnlockName::None;
    // Lower shows first.
    int priority = 0;
    PictureRef featureIcon;
    QString nameLocaleKey;
    // The tag of the item on the screen where the feature lives; the icon flies there.
    QString hudIconTag;
    // The name of a QML file shown in place of the icon; empty for none.
    QString specificUnlockAnimation;
    RECORD(FeatureUnlockConfig, featureName, priority, featureIcon, nameLocaleKey, hudIconTag, specificUnlockAnimation)

    bool HasSpecificUnlockAnimation() const { return !specificUnlockAnimation.isEmpty(); }

    static constexpr char kConfigsFilePath[] = "quest/feature-unlock";
    static constexpr char kConfigsAssetNameSuffix[] = "UnlockFlowConfig";
    // Those of the features, in the order given; a feature without a configuration is left out with an error.
    static Task<std::vector<Ref<FeatureUnlockConfig>>> LoadAll(std::vector<FeatureUnlockName> features);
};

}  // namespace vellmoor
