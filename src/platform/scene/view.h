#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/scene/qml_types.h"

namespace vellmoor {

// The base of every item with behaviour. Its QML file gives it layout and look and sets its VIEW_REF fields.
//
// A view is active while it and all its parents are visible. Destroying it takes it off the screen at the end of the
// frame; its memory, and that of the items declared with it, stays until the last Ref and coroutine have let go.
// Hold another view by plain pointer if it is declared in the same QML file or outlasts this one, and by Ref if it
// was instantiated. Refs that lead back to this view are dropped in OnDestroy.
class View : public QQuickItem {
    Q_OBJECT

public:
    explicit View(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~View() override;

    // Runs a routine that is stopped when the view is destroyed. Hiding the view does not stop it.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines() { routines_.StopAll(); }

    bool IsDestroyed() const { return state_ == State::Destroyed; }
    bool IsActive() const { return isActive_; }

    const Lifetime& Life() const { return life_; }
    Ref<const void> KeepAlive() const;

protected:
    // Once, when the whole QML file has loaded, children before parents; also for a hidden view.
    virtual void OnCreate() {}
    // Each time it becomes active, the first time right after OnCreate.
    virtual void OnEnable() {}
    // Once, before its first OnUpdate.
    virtual void OnStart() {}
    // Every frame while active; the late one after tweens and animators have moved.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Once, parents before children, after its routines were stopped and before what it holds is released.
    virtual void OnDestroy() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class ViewTree;
    enum class State { Loading, Created, Destroyed };

    void Create();
    void SyncActive();
    void Update();
    void Retire();

    State state_ = State::Loading;
    bool isActive_ = false;
    bool hasStarted_ = false;
    Lifetime life_;
    RoutineGroup routines_;
    mutable std::weak_ptr<const void> memory_;
};

// Makes, destroys and updates item trees. Game code uses the functions below it.
class ViewTree {
public:
    static Ref<QQuickItem> Instantiate(QQmlComponent* source, QQuickItem* parent, const QMetaObject& type);
    static QQmlComponent* Template(const QString& qmlType);
    // Starts compiling the QML file of that name on the engine's loader thread, so that the first copy of it is not
    // compiled in the frame that makes it. A copy asked for before the compile is done waits for it.
    static void PrepareTemplate(const QString& qmlType);
    // As PrepareTemplate, and then makes the items of the next copy as soon as the compile is done, leaving their
    // bindings, their completion and every view's OnCreate for that copy, so that none of the game's code runs early.
    static void PrepareInstance(const QString& qmlType);
    static void DestroyNow(QQuickItem* item);

    static void Install();
    static void Shutdown();

private:
    friend class View;
    static void CreateLoadedViews(std::size_t from);
    static void ForEachActive(void (View::*step)());
};

// Copies a template under `parent`. The copy lasts until it or one of its parents is destroyed, whether or not the
// returned Ref is kept. Directly under Stage::Root() it outlasts every scene.
template <class T = QQuickItem>
Ref<T> Instantiate(QQmlComponent* source, QQuickItem* parent) {
    return std::static_pointer_cast<T>(ViewTree::Instantiate(source, parent, T::staticMetaObject));
}

// The same for the QML file of that name.
template <class T = QQuickItem>
Ref<T> Instantiate(const QString& qmlType, QQuickItem* parent) {
    return Instantiate<T>(ViewTree::Template(qmlType), parent);
}

// Destroys an item and everything under it at the end of the frame. Null and destroyed items are ignored.
void Destroy(QQuickItem* item);
inline void Destroy(const Ref<QQuickItem>& item) {
    Destroy(item.get());
}
void DestroyChildren(QQuickItem* parent);

// Whether any item, view or not, is null or has been destroyed.
bool IsDestroyed(const QQuickItem* item);

}  // namespace vellmoor
