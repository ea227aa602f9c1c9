/*
 * Finds items in the scene by name and plays mouse, wheel and Escape key on them with events sent
 * straight to the window. A tap or drag by name gathers the visible matches front to back, then
 * steps the game until one has a point where a press would land and be answered. Callers use stage
 * coordinates; the hit test and the events use window coordinates.
 */
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlContext>

#include "platform/async/time.h"
#include "platform/scene/placement.h"
#include "platform/scene/pointer_area.h"
#include "platform/scene/stage.h"
#include "support/harness.h"

namespace vellmoor {
namespace {

constexpr int kDragFrames = 8;

// Siblings of equal z must keep their order, hence the stable sort: the later one lies in front.
QList<QQuickItem*> BackToFront(const QQuickItem* parent) {
    QList<QQuickItem*> children = parent->childItems();
    if (children.size() > 1) std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

void CollectVisible(QQuickItem* item, std::vector<QQuickItem*>& items) {
    if (!item->isVisible()) return;
    items.push_back(item);
    for (QQuickItem* child : BackToFront(item)) CollectVisible(child, items);
}

// The item that Qt would give a press at that point of the window.
QQuickItem* PressTarget(QQuickItem* item, QPointF point) {
    // A hidden or disabled item takes its whole subtree out of the search, and the press falls to
    // what lies behind.
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    const auto isInside = [&] { return item->contains(item->mapFromScene(point)); };
    // Only a clipping item limits its children to its own bounds; otherwise a child that sticks
    // out can still be pressed.
    if (item->clip() && !isInside()) return nullptr;
    const QList<QQuickItem*> children = BackToFront(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* target = PressTarget(*child, point)) return target;
    }
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton) && isInside() ? item : nullptr;
}

// An item can accept the button and yet do nothing with it, so only an interactive PointerArea or
// a Flickable counts.
bool Responds(QQuickItem* item) {
    auto* area = qobject_cast<PointerArea*>(item);
    return item->isEnabled() && (area ? area->IsInteractive() : item->inherits("QQuickFlickable"));
}

bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    while (item && item != ancestor) item = ParentOf(item);
    return item != nullptr;
}

// The outermost id first: the one that the item has where it is used, not inside its own file.
QStringList Ids(const QQuickItem* item) {
    QStringList ids;
    for (const QQmlContext* context = qmlContext(item); context; context = context->parentContext()) {
        if (const QString id = context->nameForObject(item); !id.isEmpty()) ids.prepend(id);
    }
    return ids;
}

// Far cheaper than asking for all its ids, which reads every property of each enclosing file's root.
bool HasId(const QQuickItem* item, const QString& name) {
    for (const QQmlContext* context = qmlContext(item); context; context = context->parentContext()) {
        if (context->objectForName(name) == item && context->nameForObject(item) == name) return true;
    }
    return false;
}

// Cuts the namespace and the suffix that QML adds to a type: "vellmoor::Shop" and
// "Shop_QMLTYPE_12" both give "Shop".
QString TypeName(const QMetaObject* type) {
    return QString(type->className()).section("::", -1).section("_QML", 0, 0);
}

bool HasName(const QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return true;
    // A type name starts with a capital, so a lower-case name needs no look at the classes. The
    // name must not be empty, which Matches sees to.
    if (name.front().isLower()) return HasId(item, name);
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
        if (TypeName(type) == name) return true;
    }
    return false;
}

}  // namespace

std::vector<QQuickItem*> Harness::VisibleItems() const {
    std::vector<QQuickItem*> items;
    CollectVisible(Root(), items);
    return items;
}

QString Harness::NameOf(const QQuickItem* item) {
    return item->objectName().isEmpty() ? Ids(item).value(0, TypeName(item->metaObject())) : item->objectName();
}

// Front to back.
std::vector<QQuickItem*> Harness::Matches(const QString& name) const {
    const QStringList path = name.split('/', Qt::SkipEmptyParts);
    std::vector<QQuickItem*> items = VisibleItems();
    std::erase_if(items, [&](const QQuickItem* item) {
        if (path.isEmpty() || !HasName(item, path.last())) return true;
        // Climbs from the item, taking the path's names from right to left and passing over
        // ancestors that do not fit. For "shop/buy" the step starts at 0 and a "shop" above brings
        // it to -1, which keeps the item.
        auto step = path.size() - 2;
        while (step >= 0 && (item = ParentOf(item))) step -= HasName(item, path[step]);
        return step >= 0;
    });
    std::ranges::reverse(items);
    return items;
}

QQuickItem* Harness::Find(const QString& name) const {
    const std::vector<QQuickItem*> matches = Matches(name);
    return matches.empty() ? nullptr : matches.front();
}

std::optional<QPointF> Harness::ReachablePoint(QQuickItem* item) const {
    // Fractions of the item's size, the middle first, since something may cover only part of it.
    // On a 100 by 40 item the second spot is (50, 6).
    static constexpr QPointF kSpots[] = {{0.5, 0.5}, {0.5, 0.15}, {0.15, 0.5}, {0.85, 0.5}, {0.5, 0.85}, {0.02, 0.98}};
    if (!item->isVisible()) return std::nullopt;
    for (const QPointF spot : kSpots) {
        const QPointF point = item->mapToScene({spot.x() * item->width(), spot.y() * item->height()});
        QQuickItem* target = PressTarget(Root(), point);
        if (target && IsWithin(target, item) && Responds(target)) return Root()->mapFromScene(point);
    }
    return std::nullopt;
}

bool Harness::CanTap(const QString& name) const {
    return std::ranges::any_of(Matches(name), [this](QQuickItem* item) { return ReachablePoint(item).has_value(); });
}

std::vector<QQuickItem*> Harness::Tappables() const {
    std::vector<QQuickItem*> items = VisibleItems();
    // ReachablePoint is content with a child that responds, so without the first check every
    // container of a button would be listed too.
    std::erase_if(items, [this](QQuickItem* item) { return !Responds(item) || !ReachablePoint(item); });
    // What a development build puts over every screen for its testers is nothing that a player taps.
    std::erase_if(items, [](QQuickItem* item) { return IsTestersTool(item); });
    return items;
}

bool Harness::IsTestersTool(const QQuickItem* item) {
    for (; item; item = ParentOf(item)) {
        if (item->objectName() == kTestersOverlay) return true;
    }
    return false;
}

// Asks for the candidates afresh at each check, so an item that appears during the wait counts.
// The search stops at the first reachable one, which leaves its point set; if none comes in time,
// RunUntil throws.
QPointF Harness::AwaitReachable(const std::function<std::vector<QQuickItem*>()>& candidates, const QString& name) {
    std::optional<QPointF> point;
    const auto isReachable = [&] {
        return std::ranges::any_of(candidates(),
                                   [&](QQuickItem* item) { return item && (point = ReachablePoint(item)); });
    };
    RunUntil(isReachable, '"' + name + "\" to take a press");
    return *point;
}

void Harness::Tap(const QString& name) {
    TapAt(AwaitReachable([&] { return Matches(name); }, name));
}

void Harness::Tap(QQuickItem* item) {
    // An item destroyed during the wait turns the QPointer null, which the check skips, so the
    // wait times out instead of touching a dead item.
    TapAt(AwaitReachable([target = QPointer(item)] { return std::vector{target.data()}; }, NameOf(item)));
}

void Harness::Drag(const QString& name, QPointF to) {
    DragFrom(AwaitReachable([&] { return Matches(name); }, name), to);
}

void Harness::Drag(QQuickItem* item, QPointF to) {
    DragFrom(AwaitReachable([target = QPointer(item)] { return std::vector{target.data()}; }, NameOf(item)), to);
}

void Harness::TapAt(QPointF point) {
    Press(point);
    Release(point);
    Step();
}

void Harness::DragFrom(QPointF from, QPointF to) {
    Press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Step();
        // A drag from x 0 to 80 moves to 10, 20 and so on, one move a frame, and reaches 80 before
        // the release.
        MoveTo(from + (to - from) * frame / kDragFrames);
    }
    Release(to);
    Step();
}

void Harness::Press(QPointF point) {
    isPointerDown_ = true;
    SendMouse(QEvent::MouseButtonPress, point);
}

void Harness::MoveTo(QPointF point) {
    SendMouse(QEvent::MouseMove, point);
}

void Harness::Release(QPointF point) {
    // Cleared before the event is sent, because SendMouse reads it for the buttons still held, and
    // a release must report none.
    isPointerDown_ = false;
    SendMouse(QEvent::MouseButtonRelease, point);
}

void Harness::SendMouse(QEvent::Type type, QPointF point) {
    const QPointF at = Root()->mapToScene(point);
    QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      isPointerDown_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // Stamped from the stepped clock, so the time between presses is counted in frames played, not
    // in how fast the test runs.
    event.setTimestamp(std::llround(Time::RealNow() * 1000) + 1);
    QGuiApplication::sendEvent(&Stage::Window(), &event);
}

void Harness::Wheel(QPointF point, int notches) {
    const QPointF at = Root()->mapToScene(point);
    // One notch is 120 units of angle, so 2 notches send 240 and a negative count turns the wheel
    // the other way.
    QWheelEvent event(at, at, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setTimestamp(std::llround(Time::RealNow() * 1000) + 1);
    QGuiApplication::sendEvent(&Stage::Window(), &event);
    Step();
}

void Harness::Back() {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QGuiApplication::sendEvent(&Stage::Window(), &event);
    Step();
}

}  // namespace vellmoor
