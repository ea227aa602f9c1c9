#pragma once

#include <vector>

#include "platform/assets/asset.h"

namespace vellmoor {

struct BundledSceneWeakReference {
    // The name of the scene's QML file.
    QString SceneName;
    // An archive of art that is loaded for as long as the scene is open; as a rule there is none.
    QString BundleName;
    RECORD(BundledSceneWeakReference, SceneName, BundleName)
};

// One screen or popup: the scenes that make it up, and how it stacks.
struct StackableScreenConfig : Asset {
    QString ScreenName;
    std::vector<BundledSceneWeakReference> Scenes;
    bool IsPopup = false;
    // Pushing it empties the screen stack first.
    bool IsRoot = false;
    bool AllowStackOverSelf = false;
    RECORD(StackableScreenConfig, ScreenName, Scenes, IsPopup, IsRoot, AllowStackOverSelf)
};

using ScreenConfigRef = Ref<const StackableScreenConfig>;

}  // namespace vellmoor
