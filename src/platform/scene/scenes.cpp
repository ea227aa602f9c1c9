/*
 * Keeps the open scenes in the order of loading, each as a name and a weak reference to its root,
 * so that the list keeps no scene alive. Lookups go through Open(), which first drops the entries
 * whose root has been destroyed by whatever means.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/stage.h"

namespace vellmoor::Scenes {
namespace {

struct Scene {
    QString name;
    std::weak_ptr<QQuickItem> root;
};

std::vector<Scene> scenes;
QString active;

std::vector<Scene>& Open() {
    std::erase_if(scenes, [](const Scene& scene) { return IsDestroyed(scene.root.lock().get()); });
    return scenes;
}

}  // namespace

Task<Ref<QQuickItem>> Load(QString name, LoadSceneMode mode) {
    co_await NextFrame();
    co_return LoadNow(name, mode);
}

Ref<QQuickItem> LoadNow(const QString& name, LoadSceneMode mode) {
    // The old scenes go first, so that they have taken back their services before the new one offers its own.
    if (mode == LoadSceneMode::Single) {
        // The list is emptied before the first scene goes, so hooks that run meanwhile may change
        // it without upsetting this loop.
        for (const Scene& scene : std::exchange(scenes, {})) ViewTree::DestroyNow(scene.root.lock().get());
    }
    const Ref<QQuickItem> root = Instantiate(name, Stage::Root());
    root->setSize(Stage::Root()->size());
    scenes.push_back({name, root});
    return root;
}

Task<> Unload(QString name) {
    return Unload(Find(name));
}

Task<> Unload(Ref<QQuickItem> root) {
    // Unlisted at once, though the destruction waits. A null root, as Find() gives for an unknown
    // name, counts as destroyed, so the task does not wait.
    std::erase_if(scenes, [&](const Scene& scene) { return scene.root.lock() == root; });
    Destroy(root);
    while (!IsDestroyed(root.get())) co_await NextFrame();
}

Ref<QQuickItem> Find(const QString& name) {
    // Loaded() has just pruned the list, so its positions are those of `scenes`: with A, B, A
    // open, "A" gives 2.
    const qsizetype newest = Loaded().lastIndexOf(name);
    return newest < 0 ? nullptr : scenes[newest].root.lock();
}

QStringList Loaded() {
    QStringList names;
    for (const Scene& scene : Open()) names << scene.name;
    return names;
}

std::vector<Ref<QQuickItem>> Roots() {
    std::vector<Ref<QQuickItem>> roots;
    for (const Scene& scene : Open()) roots.push_back(scene.root.lock());
    return roots;
}

QString Active() {
    const QStringList loaded = Loaded();
    return loaded.contains(active) ? active : loaded.value(0);
}

void SetActive(const QString& name) {
    // The name need not be open yet; Active() checks it at each call.
    active = name;
}

}  // namespace vellmoor::Scenes
