#pragma once

#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/stackable_screen_config.h"

namespace vellmoor {

struct SceneStackManagerConfig : Asset {
    // Shown while one screen replaces another.
    BundledSceneWeakReference loadingScene;
    bool IsLoadingSceneAnimated = false;
    // Milliseconds of real time.
    int DelayAfterLoading = 0;
    int DelayBeforeUnloading = 0;
    RECORD(SceneStackManagerConfig, loadingScene, IsLoadingSceneAnimated, DelayAfterLoading, DelayBeforeUnloading)
};

// The stack of screens and the stack of popups over them. Pushes and pops become scene loads and unloads.
class SceneStackManager : public Shared {
public:
    static constexpr auto kConfigsAssetBundle = "hv-screen-flow-configs-bundle";

    // With every screen of the archive registered, and every declared one.
    static Ref<SceneStackManager> Create();
    explicit SceneStackManager(Ref<const SceneStackManagerConfig> config) : managerConfig_(std::move(config)) {}

    void RegisterScreen(ScreenConfigRef config);
    // Null for an unknown name, where GetScreenDescription fails.
    ScreenConfigRef FindScreenDescription(const QString& screenName) const;
    ScreenConfigRef GetScreenDescription(const QString& screenName) const;

    // Before the first push, adopts the screens that list the scene the program started with.
    QString GetCurrentScreenName();
    std::vector<ScreenConfigRef> GetCurrentOpenScreens() const;
    // Bottom first.
    QStringList PopupNames() const;
    // The position of the popup that `view` is part of, or -1.
    int IndexOfPopup(const QQuickItem* view) const;
    bool IsInTransition() const { return isInTransition_; }

    Task<> PushScreen(QString screenName, SceneSetup setup);
    Task<> PushPopup(QString screenName, SceneSetup setup);
    Task<> RemovePopupAtIndex(int index);
    Task<> ReloadScreen();

    Event<> OnUnloadingLoadingScene;

private:
    // One copy of a popup.
    struct OpenPopup {
        ScreenConfigRef config;
        std::vector<Ref<QQuickItem>> roots;
    };

    void RefuseInTransition(const QString& operation) const;
    Task<> PushPopupFlow(ScreenConfigRef config, SceneSetup setup);
    Task<> PushFullScreenFlow(ScreenConfigRef config, SceneSetup setup);
    Task<> ReplaceScenes(std::vector<ScreenConfigRef> leaving, ScreenConfigRef config, SceneSetup setup);

    Ref<const SceneStackManagerConfig> managerConfig_;
    std::vector<ScreenConfigRef> screenDescriptions_;
    std::vector<ScreenConfigRef> screenStack_;
    std::vector<Ref<OpenPopup>> popupStack_;
    bool isInTransition_ = false;
};

}  // namespace vellmoor
