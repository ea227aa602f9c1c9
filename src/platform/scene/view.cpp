/*
 * Makes items from QML templates and takes the views in them through their life. Instantiate()
 * builds a copy and has CreateLoadedViews() create the views that componentComplete() queued; the
 * frame steps set up by Install() create those that turned up otherwise, and update the active
 * ones. Destroy() only marks an item: RunDestruction() later retires its views and moves it under
 * the limbo, and the item is deleted once its last Ref has gone. Install() has to come first,
 * since without a limbo every item counts as destroyed.
 */
#include "platform/scene/view.h"

#include <QPointer>
#include <QQmlContext>
#include <map>
#include <set>

#include "platform/async/frame_loop.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

// `onScreen` keeps an item alive that no caller holds, until DestroyNow() resets it. `memory` then
// still finds the item for as long as another Ref exists.
struct Instance {
    Ref<QQuickItem> onScreen;
    std::weak_ptr<QQuickItem> memory;
};

std::map<const QQuickItem*, Instance> instances;
std::map<QString, std::unique_ptr<QQmlComponent>> templates;
// The items of a template's next copy, made ahead and not yet completed.
std::map<const QQmlComponent*, std::unique_ptr<QObject>> preparedInstances;
// Those of which a copy has been made: one prepared now would be left over.
std::set<const QQmlComponent*> instantiatedTemplates;
// Completed but not yet created. It works as a stack: each Instantiate() notes the size and takes
// only what lies above, so a nested call leaves the outer one's views alone.
std::vector<QPointer<View>> loadedViews;
std::vector<QPointer<View>> liveViews;
std::vector<QPointer<QQuickItem>> doomed;
std::vector<QQuickItem*> unreferenced;
// Destroyed items wait here, since bindings to `parent` would complain about having none.
QQuickItem* limbo = nullptr;
// Once the QML engine has gone, no item can be deleted safely. Those that are let go then, and the limbo with what a
// service still refers to, are kept here to the end of the process.
auto* const leftToTheEnd = new std::vector<QQuickItem*>;

// A template declared within a QML file brings that file's context, which its bindings need to
// find the ids there. One loaded by Template() has none and gets the engine's root context.
QQmlContext* CreationContext(const QQmlComponent& source) {
    return source.creationContext() ? source.creationContext() : Stage::Qml().rootContext();
}

std::unique_ptr<QObject> TakePreparedInstance(const QQmlComponent* source) {
    const auto prepared = preparedInstances.find(source);
    if (prepared == preparedInstances.end()) return nullptr;
    std::unique_ptr<QObject> object = std::move(prepared->second);
    preparedInstances.erase(prepared);
    return object;
}

void Collect(QQuickItem* item, std::vector<QPointer<QQuickItem>>& items) {
    items.emplace_back(item);
    for (QQuickItem* child : ChildrenOf(item)) Collect(child, items);
}

// The last Ref may go in the middle of one of the item's own functions, so deleting waits for the end of the frame.
void Release(QQuickItem* item) {
    (limbo ? unreferenced : *leftToTheEnd).push_back(item);
}

void DeleteUnreferenced() {
    // Deleting an item can let go of the last Ref to another, which Release() then adds to the
    // list; hence the swap before each pass and the repeat until nothing is left.
    while (!unreferenced.empty()) {
        for (QQuickItem* item : std::exchange(unreferenced, {})) {
            instances.erase(item);
            delete item;
        }
    }
}

void RunDestruction() {
    // An OnDestroy() may destroy further items; they go in the same frame. Memory is freed only
    // after all of them are retired.
    while (!doomed.empty()) {
        for (const QPointer<QQuickItem>& item : std::exchange(doomed, {})) ViewTree::DestroyNow(item);
    }
    DeleteUnreferenced();
}

}  // namespace

View::~View() {
    // No hook can run from here, as the derived class is already gone; Retire() is where they run.
    state_ = State::Destroyed;
}

RoutineHandle View::Start(Routine routine) {
    // OnDisable() and OnDestroy() run after Retire() has stopped the routines, so one started
    // there has to be stopped here.
    if (IsDestroyed()) routine.Handle().Stop();
    return routines_.Start(std::move(routine));
}

// Climbs to the nearest item that Instantiate() made and shares its ownership, since a view
// declared inside a file has no count of its own. The find is remembered in `memory_`; without one
// the result is null.
Ref<const void> View::KeepAlive() const {
    // Declared items are QObject children of their file's root; a Repeater's items have only a visual parent.
    const QObject* object = this;
    while (object && memory_.expired()) {
        const auto* item = qobject_cast<const QQuickItem*>(object);
        if (const auto instance = instances.find(item); instance != instances.end()) {
            memory_ = instance->second.memory;
            break;
        }
        object = object->parent() || !item ? object->parent() : item->parentItem();
    }
    return memory_.lock();
}

void View::componentComplete() {
    QQuickItem::componentComplete();
    // Only queued, because other items of the same file may not be completed yet.
    loadedViews.emplace_back(this);
}

void View::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) SyncActive();
}

void View::Create() {
    if (state_ != State::Loading) return;
    // Keeps the bare type name: both "vellmoor::View" and "View_QMLTYPE_3" give "View".
    life_.SetName(QString(metaObject()->className()).section("::", -1).section("_QML", 0, 0));
    Guarded([this] { OnCreate(); });
    // OnCreate() may have destroyed the view, and that state must not be overwritten.
    if (state_ == State::Loading) state_ = State::Created;
    liveViews.emplace_back(this);
    SyncActive();
}

void View::SyncActive() {
    const bool isActive = state_ == State::Created && isVisible();
    // The flag changes before the hook runs, so a hook that shows or hides the view compares with
    // the new state, and a call without a change runs nothing.
    if (std::exchange(isActive_, isActive) == isActive) return;
    Guarded([&] { isActive ? OnEnable() : OnDisable(); });
}

void View::Update() {
    // The first update of an active view starts it. OnStart() may hide or destroy the view, so
    // `isActive_` is read again afterwards.
    if (!std::exchange(hasStarted_, true)) OnStart();
    if (isActive_) OnUpdate();
}

void View::Retire() {
    // The state is set first: a hook that destroys the view again returns at the check, and
    // SyncActive() sees an inactive view and runs OnDisable() before OnDestroy(). A view that was
    // never created gets neither.
    const State previous = std::exchange(state_, State::Destroyed);
    if (previous == State::Destroyed) return;
    routines_.StopAll();
    SyncActive();
    if (previous == State::Created) Guarded([this] { OnDestroy(); });
    life_.End();
}

void ViewTree::CreateLoadedViews(std::size_t from) {
    if (from >= loadedViews.size()) return;
    // The views leave the queue before any hook runs, as an OnCreate() that instantiates something
    // adds to it.
    std::vector<std::pair<int, QPointer<View>>> byDepth;
    // Qt completes items in reverse order of declaration.
    for (; loadedViews.size() > from; loadedViews.pop_back()) {
        int depth = 0;
        for (const QQuickItem* item = loadedViews.back(); item; item = ParentOf(item)) ++depth;
        byDepth.emplace_back(depth, loadedViews.back());
    }
    // Deepest first, so a view at depth 5 is created before its ancestor at depth 3. Among equals
    // the stable sort keeps the order of declaration, which taking them from the back has
    // restored.
    std::ranges::stable_sort(byDepth, std::greater(), [](const auto& entry) { return entry.first; });
    for (const auto& [depth, view] : byDepth) {
        if (view) view->Create();
    }
}

void ViewTree::ForEachActive(void (View::*step)()) {
    // A step may add views, which can move the vector's storage; hence the index, and the count
    // taken beforehand, which leaves newcomers to the next pass.
    for (std::size_t index = 0, count = liveViews.size(); index < count; ++index) {
        View* view = liveViews[index];
        if (view && view->isActive_) Guarded([&] { (view->*step)(); });
    }
}

Ref<QQuickItem> ViewTree::Instantiate(QQmlComponent* source, QQuickItem* parent, const QMetaObject& type) {
    if (!source || !parent) throw Error("Instantiate needs a template and a parent");
    const auto fail = [&](const QString& problem) {
        return Error(QString("Cannot load %1: %2").arg(source->url().fileName(), problem.trimmed()));
    };

    const std::size_t firstView = loadedViews.size();
    instantiatedTemplates.insert(source);
    std::unique_ptr<QObject> object = TakePreparedInstance(source);
    if (!object && source->isReady()) object.reset(source->beginCreate(CreationContext(*source)));
    if (!object) throw fail(source->errorString());
    QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
    // Set before completeCreate(), so that bindings to `parent` find one when they are first
    // evaluated.
    if (auto* item = qobject_cast<QQuickItem*>(object.get())) item->setParentItem(parent);
    source->completeCreate();
    if (source->isError()) throw fail(source->errorString());
    // The cast below relies on this check. On a throw `object` deletes the copy, and its queued
    // views become null pointers that CreateLoadedViews() skips.
    if (!object->metaObject()->inherits(&type)) throw fail(QString("its root is no ") + type.className());

    const Ref<QQuickItem> item(static_cast<QQuickItem*>(object.release()), Release);
    instances[item.get()] = {item, item};
    // Under a destroyed parent the copy is retired without OnCreate(), and the caller gets a Ref
    // to an item that already counts as destroyed.
    if (IsDestroyed(parent)) {
        DestroyNow(item.get());
    } else {
        CreateLoadedViews(firstView);
    }
    return item;
}

namespace {

QUrl TemplateUrl(const QString& qmlType) {
    return QUrl("qrc:/qml/Vellmoor/" + qmlType + ".qml");
}

void BeginPreparedInstance(QQmlComponent& component) {
    if (!component.isReady() || preparedInstances.contains(&component) || instantiatedTemplates.contains(&component)) {
        return;
    }
    if (QObject* object = component.beginCreate(CreationContext(component))) {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        preparedInstances[&component].reset(object);
    }
}

// Completes a copy that nobody asked for, so that its component is not left with a creation under way, and lets it go.
void DropPreparedInstance(const QQmlComponent* component) {
    const std::unique_ptr<QObject> object = TakePreparedInstance(component);
    if (!object) return;
    const std::size_t firstView = loadedViews.size();
    const_cast<QQmlComponent*>(component)->completeCreate();
    // Takes the copy's views off the queue again, so that no hook runs for them; the copy itself
    // is deleted on return.
    loadedViews.resize(std::min(loadedViews.size(), firstView));
}

}  // namespace

QQmlComponent* ViewTree::Template(const QString& qmlType) {
    std::unique_ptr<QQmlComponent>& component = templates[qmlType];
    // One still compiling on the loader thread: a synchronous load of the same file finishes that compile here.
    if (component && component->isLoading()) {
        // Both tables go by the component's address, which a later component may be given again,
        // so its entries go before it does.
        DropPreparedInstance(component.get());
        instantiatedTemplates.erase(component.get());
        component.reset();
    }
    if (!component) component = std::make_unique<QQmlComponent>(&Stage::Qml(), TemplateUrl(qmlType));
    return component.get();
}

void ViewTree::PrepareTemplate(const QString& qmlType) {
    std::unique_ptr<QQmlComponent>& component = templates[qmlType];
    if (component) return;
    component = std::make_unique<QQmlComponent>(&Stage::Qml());
    component->loadUrl(TemplateUrl(qmlType), QQmlComponent::Asynchronous);
}

void ViewTree::PrepareInstance(const QString& qmlType) {
    PrepareTemplate(qmlType);
    // Not in the frame that asks, which is often one that the player waits for.
    FrameLoop::Post(Phase::Update, [qmlType] {
        // Looked up by name again, since Template() may have replaced the component by now, or an
        // Instantiate() may have made the prepared copy needless.
        const auto found = templates.find(qmlType);
        if (found == templates.end() || !found->second || instantiatedTemplates.contains(found->second.get())) return;
        QQmlComponent& component = *found->second;
        if (!component.isLoading()) return BeginPreparedInstance(component);
        QObject::connect(&component, &QQmlComponent::statusChanged, &component,
                         [&component](QQmlComponent::Status status) {
                             if (status == QQmlComponent::Ready) BeginPreparedInstance(component);
                         });
    });
}

void ViewTree::DestroyNow(QQuickItem* root) {
    if (!root) return;
    std::vector<QPointer<QQuickItem>> items;
    Collect(root, items);
    // The first pass runs the hooks while the tree still hangs together, outer views before those
    // inside them. The pointers are guarded because a hook may delete items.
    for (const QPointer<QQuickItem>& item : items) {
        if (auto* view = qobject_cast<View*>(item)) view->Retire();
    }

    // The hooks may have added or moved items.
    items.clear();
    Collect(root, items);
    root->setParentItem(limbo);
    for (const QPointer<QQuickItem>& item : items) {
        if (!item) continue;
        // Reaches the views that the hooks added; for those already retired it does nothing.
        if (auto* view = qobject_cast<View*>(item)) view->Retire();
        const bool wasLifted = ForgetSortingOrder(item);
        const auto instance = instances.find(item);
        // A nested instance can outlive the item above it through a Ref of its own, so it hangs
        // directly under the limbo and keeps a parent.
        if (wasLifted || instance != instances.end()) item->setParentItem(limbo);
        if (instance != instances.end()) instance->second.onScreen.reset();
    }
}

void ViewTree::Install() {
    limbo = new QQuickItem;
    limbo->setVisible(false);
    FrameLoop::EveryFrame(Phase::Update, Owner::Forever(), [] {
        CreateLoadedViews(0);  // Those that a Repeater or Loader made since.
        std::erase_if(liveViews, [](const QPointer<View>& view) { return !view || view->IsDestroyed(); });
        ForEachActive(&View::Update);
    });
    FrameLoop::EveryFrame(Phase::LateUpdate, Owner::Forever(), [] { ForEachActive(&View::OnLateUpdate); });
    FrameLoop::EveryFrame(Phase::Destruction, Owner::Forever(), RunDestruction);
}

// The first round of destruction runs while jobs and the frame loop still work; the second clears
// what stopping them let go. Prepared copies are completed before the templates that made them are
// deleted. The limbo goes last: from then on Release() keeps items instead of queueing them for
// deletion.
void ViewTree::Shutdown() {
    DestroyChildren(Stage::Root());
    RunDestruction();
    Job::StopAll();
    FrameLoop::Clear();
    RunDestruction();
    while (!preparedInstances.empty()) DropPreparedInstance(preparedInstances.begin()->first);
    instantiatedTemplates.clear();
    templates.clear();
    leftToTheEnd->push_back(std::exchange(limbo, nullptr));
}

void Destroy(QQuickItem* item) {
    if (!IsDestroyed(item)) doomed.emplace_back(item);
}

void DestroyChildren(QQuickItem* parent) {
    for (QQuickItem* child : ChildrenOf(parent)) Destroy(child);
}

bool IsDestroyed(const QQuickItem* item) {
    if (const auto* view = qobject_cast<const View*>(item); view && view->IsDestroyed()) return true;
    while (item && item->parentItem()) item = item->parentItem();
    // The topmost ancestor decides: null, or the limbo, means destroyed. An item that merely has
    // no parent yet does not count as such.
    return !item || !limbo || item == limbo;
}

REGISTER_QML_TYPES(View);

}  // namespace vellmoor
