#include "ui/screen_flow/scene_stack_manager.h"

#include "content/archives/bundle_resources.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"
#include "platform/assets/rasters.h"
#include "platform/scene/placement.h"
#include "platform/scene/scenes.h"
#include "platform/scene/stage.h"
#include "ui/screen_flow/sorting.h"

namespace vellmoor {
namespace {

[[noreturn]] void Fail(const QString& message) {
    LogError(message);
    throw Error(message);
}

// Newest first, as they were built on each other.
Task<> UnloadAll(std::vector<Ref<QQuickItem>> roots) {
    std::vector<Task<>> unloads;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) unloads.push_back(Scenes::Unload(*root));
    for (const Task<>& unload : unloads) co_await unload;
}

// Downloads what is not on the device. Without an archive to load, this does not yield.
Task<> LoadArchivesOf(ScreenConfigRef config) {
    for (const BundledSceneWeakReference& scene : config->Scenes) {
        if (!scene.BundleName.isEmpty()) co_await BundleResources::LoadAllAssetsAsync<FileAsset>(scene.BundleName);
    }
}

void UnloadArchivesOf(const ScreenConfigRef& config) {
    for (const BundledSceneWeakReference& scene : config->Scenes) BundleResources::UnloadBundle(scene.BundleName);
}

std::vector<ScreenConfigRef>& Declared() {
    static std::vector<ScreenConfigRef> declared;
    return declared;
}

}  // namespace

bool DeclaredScreens::Declare(QString screenName, QString sceneName, bool isPopup) {
    const auto config = std::make_shared<StackableScreenConfig>();
    config->ScreenName = std::move(screenName);
    config->Scenes = {{std::move(sceneName), {}}};
    config->IsPopup = isPopup;
    Declared().push_back(config);
    return true;
}

const std::vector<ScreenConfigRef>& DeclaredScreens::All() {
    return Declared();
}

Ref<SceneStackManager> SceneStackManager::Create() {
    const auto configs = BundleResources::LoadAllAssets<SceneStackManagerConfig>(kConfigsAssetBundle);
    const auto manager = std::make_shared<SceneStackManager>(configs.at(0));
    for (const auto& screen : BundleResources::LoadAllAssets<StackableScreenConfig>(kConfigsAssetBundle)) {
        manager->RegisterScreen(screen);
    }
    for (const ScreenConfigRef& screen : DeclaredScreens::All()) manager->RegisterScreen(screen);
    return manager;
}

void SceneStackManager::RegisterScreen(ScreenConfigRef config) {
    if (FindScreenDescription(config->ScreenName)) {
        Fail(QString("Trying to RegisterScreen with name %1 more than once").arg(config->AssetName()));
    }
    screenDescriptions_.push_back(std::move(config));
}

ScreenConfigRef SceneStackManager::FindScreenDescription(const QString& screenName) const {
    const auto found = std::ranges::find(screenDescriptions_, screenName, &StackableScreenConfig::ScreenName);
    return found == screenDescriptions_.end() ? nullptr : *found;
}

ScreenConfigRef SceneStackManager::GetScreenDescription(const QString& screenName) const {
    ScreenConfigRef config = FindScreenDescription(screenName);
    if (!config) Fail("Screen config for key: [" + screenName + "] not found");
    return config;
}

QString SceneStackManager::GetCurrentScreenName() {
    if (screenStack_.empty()) {
        const QString active = Scenes::Active();
        for (const ScreenConfigRef& config : screenDescriptions_) {
            if (std::ranges::count(config->Scenes, active, &BundledSceneWeakReference::SceneName)) {
                screenStack_.push_back(config);
            }
        }
    }
    return screenStack_.empty() ? QString("") : screenStack_.back()->ScreenName;
}

std::vector<ScreenConfigRef> SceneStackManager::GetCurrentOpenScreens() const {
    std::vector<ScreenConfigRef> open;
    if (!screenStack_.empty()) open.push_back(screenStack_.back());
    for (const auto& popup : popupStack_) {
        if (!std::ranges::count(open, popup->config)) open.push_back(popup->config);
    }
    return open;
}

QStringList SceneStackManager::PopupNames() const {
    QStringList names;
    for (const auto& popup : popupStack_) names << popup->config->ScreenName;
    return names;
}

int SceneStackManager::IndexOfPopup(const QQuickItem* view) const {
    for (; view; view = ParentOf(view)) {
        for (int index = 0; index < std::ssize(popupStack_); ++index) {
            if (std::ranges::count(popupStack_[index]->roots, view, &Ref<QQuickItem>::get)) return index;
        }
    }
    return -1;
}

void SceneStackManager::RefuseInTransition(const QString& operation) const {
    if (isInTransition_) Fail("Trying to call " + operation + " while in Transition");
}

Task<> SceneStackManager::PushScreen(QString screenName, SceneSetup setup) {
    RefuseInTransition("PushScreen");
    const QScopedValueRollback lock(isInTransition_, true);
    const QString previousScreen = GetCurrentScreenName();
    const ScreenConfigRef config = GetScreenDescription(screenName);
    if (config->IsPopup) {
        co_await PushPopupFlow(config, setup);
    } else if (previousScreen != screenName) {
        co_await PushFullScreenFlow(config, setup);
    }
}

Task<> SceneStackManager::PushPopup(QString screenName, SceneSetup setup) {
    RefuseInTransition("PushPopup");
    const ScreenConfigRef config = GetScreenDescription(screenName);
    if (!config->IsPopup) Fail("Trying to use PushPopup with non-popup screen");
    co_await PushPopupFlow(config, setup);
}

Task<> SceneStackManager::PushPopupFlow(ScreenConfigRef config, SceneSetup setup) {
    if (!config->AllowStackOverSelf && PopupNames().contains(config->ScreenName)) co_return;
    const auto popup = popupStack_.emplace_back(std::make_shared<OpenPopup>(config));
    co_await LoadArchivesOf(config);
    co_await NextFrame();
    if (!std::ranges::count(popupStack_, popup)) co_return;

    try {
        for (const BundledSceneWeakReference& scene : config->Scenes) {
            const int order = ScreenSorting::AboveOpenScenes();
            popup->roots.emplace_back(Scenes::LoadNow(scene.SceneName))->setZ(order);
        }
        if (setup && !popup->roots.empty()) setup(*popup->roots.front());
    } catch (...) {
        std::erase(popupStack_, popup);
        UnloadAll(popup->roots);
        throw;
    }
}

Task<> SceneStackManager::PushFullScreenFlow(ScreenConfigRef config, SceneSetup setup) {
    const std::vector<ScreenConfigRef> leaving = GetCurrentOpenScreens();
    popupStack_.clear();
    if (config->IsRoot) screenStack_.clear();
    screenStack_.push_back(config);
    co_await ReplaceScenes(leaving, config, setup);
}

Task<> SceneStackManager::RemovePopupAtIndex(int index) {
    RefuseInTransition("PopTopPopup");
    if (index < 0 || index >= std::ssize(popupStack_)) throw Error(QString("No popup at index %1").arg(index));
    const Ref<OpenPopup> popup = popupStack_[index];
    popupStack_.erase(popupStack_.begin() + index);
    co_await UnloadAll(popup->roots);
    if (!PopupNames().contains(popup->config->ScreenName)) UnloadArchivesOf(popup->config);
    // What the renderer kept for the popup goes once the screen under it has been drawn again. The popup's pictures
    // stay within the cache's budget: the popups that follow in a battle show many of them again.
    Stage::AfterNextDrawing(Stage::ReleaseRendererCaches);
}

Task<> SceneStackManager::ReloadScreen() {
    RefuseInTransition("PopScreen");
    const QScopedValueRollback lock(isInTransition_, true);
    const ScreenConfigRef current = GetScreenDescription(GetCurrentScreenName());
    co_await ReplaceScenes(GetCurrentOpenScreens(), current, {});
}

Task<> SceneStackManager::ReplaceScenes(std::vector<ScreenConfigRef> leaving, ScreenConfigRef config,
                                        SceneSetup setup) {
    const bool isAnimated = managerConfig_->IsLoadingSceneAnimated;
    const Ref<QQuickItem> loadingScene = Scenes::LoadNow(managerConfig_->loadingScene.SceneName);
    loadingScene->setZ(ScreenSorting::kLoadingScene);
    const auto uncover = qScopeGuard([loadingScene] { Scenes::Unload(loadingScene); });
    // The wait is the fade's own: it covers the screens that leave. The first screen, after loading, covers none.
    if (isAnimated && !leaving.empty()) co_await RealSeconds(managerConfig_->DelayAfterLoading / 1000.0);

    // The old screen takes its services back before the new one offers its own.
    std::vector<Ref<QQuickItem>> oldScenes = Scenes::Roots();
    std::erase(oldScenes, loadingScene);
    const bool isUnloading = !oldScenes.empty();
    co_await UnloadAll(std::move(oldScenes));
    std::ranges::for_each(leaving, UnloadArchivesOf);
    // The new screen is made a frame after the old one goes, so that no frame does both. After loading, the loading
    // screen went at the end of the frame that asked, and the first screen is made in the next.
    if (!leaving.empty() || !isUnloading) co_await NextFrame();

    // What the screens gone by leave behind goes once the new one has been drawn, having asked for all that it shows.
    const quint64 beforeTheNewScreen = Rasters::UsesSoFar();
    co_await LoadArchivesOf(config);
    for (const BundledSceneWeakReference& scene : config->Scenes) Scenes::LoadNow(scene.SceneName);
    if (config->Scenes.empty()) {
        LogError("Screen: " + config->ScreenName + ", dont have any scene configured");
    } else {
        Scenes::SetActive(config->Scenes.front().SceneName);
        if (setup) setup(*Scenes::Find(config->Scenes.front().SceneName));
    }

    if (isAnimated) {
        OnUnloadingLoadingScene();
        // Without a delay the transition ends in this very frame, so the new screen may open popups from OnStart.
        if (managerConfig_->DelayBeforeUnloading > 0) {
            co_await RealSeconds(managerConfig_->DelayBeforeUnloading / 1000.0);
        }
    }
    Stage::AfterNextDrawing([beforeTheNewScreen] {
        Rasters::LetGoUnusedSince(beforeTheNewScreen);
        Stage::ReleaseRendererCaches();
    });
}

REGISTER_ASSETS(StackableScreenConfig, SceneStackManagerConfig);

}  // namespace vellmoor
