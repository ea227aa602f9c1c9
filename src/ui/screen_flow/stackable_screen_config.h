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

// Screens and popups that code brings along beside those of the configuration archive. The testers' screens of a
// development build declare themselves from static objects of their own files, so that a release build has none:
//     [[maybe_unused]] const bool kDeclared = DeclaredScreens::Declare("CardsMockup", "CardsMockup", true);
// The screen flow registers every one declared before it is made.
namespace DeclaredScreens {

bool Declare(QString screenName, QString sceneName, bool isPopup);
const std::vector<ScreenConfigRef>& All();

}  // namespace DeclaredScreens

}  // namespace vellmoor
