#pragma once

#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

// The full screen "CloudSaveExitGamePopup": the cloud save has replaced the one on this device under the running game,
// so the game has to start again to load it. Nothing else can be done from here; the back key does nothing.
class PopupCloudSaveExitGameGraphics : public View {
    Q_OBJECT

public:
    // Closes every popup and shows the screen.
    static Task<> Open();

    VIEW_REF(Label, description)
    VIEW_VALUE(QString, androidDescriptionLocalizationKey, "cloudsave_restart_description_android")
    VIEW_VALUE(QString, iosDescriptionLocalizationKey, "cloudsave_restart_description_ios")
    // This build's: it starts itself again.
    VIEW_VALUE(QString, otherDescriptionLocalizationKey, "cloudsave_restart_description")
    VIEW_REF(Button, confirmButton)

private:
    void OnCreate() override;
    void OnStart() override;
};

// Leaving the game once the cloud save has replaced the local one.
namespace ApplicationExtensions {

// Starts the game again, with the same command line, once the saves have been written.
void ResetOrQuit();
void QuitGame();

}  // namespace ApplicationExtensions
}  // namespace vellmoor
