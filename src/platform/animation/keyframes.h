#pragma once

#include <QEasingCurve>
#include <QQmlProperty>

#include "platform/scene/qml_types.h"

// What an Animator is authored from. Only QML names these.
namespace vellmoor::keyframes {

// The values of one property over a clip.
class Track : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString property MEMBER name_ REQUIRED)

public:
    // Without either, the item that holds the animator.
    VIEW_OPTIONAL_REF(QObject, target)
    VIEW_LIST(QObject, targets)
    // Time, value, time, value... If the first time is not 0, the first value is held until then.
    VIEW_VALUE(QVariantList, keys, {})
    // Between each key and the next.
    VIEW_VALUE(int, ease, QEasingCurve::InOutSine)

    // Reads the keys anew, since they may be bound to something that has changed.
    void Prepare(QObject* defaultTarget);
    void Show(double time) const;

private:
    struct Key {
        double time;
        QVariant value;
    };

    void Bind(QObject* object);

    QString name_;
    std::vector<QQmlProperty> properties_;
    std::vector<Key> keys_;
    QEasingCurve curve_;
};

// A moment of a clip that raises the animator's OnCue, and its own `onReached`.
class Cue : public QObject {
    Q_OBJECT

public:
    VIEW_VALUE(double, at, 0)
    VIEW_VALUE(QString, name, {})

Q_SIGNALS:
    void reached();
};

// One state of an animator.
class Clip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> parts READ Parts)
    Q_CLASSINFO("DefaultProperty", "parts")

public:
    VIEW_VALUE(QString, name, {})
    VIEW_VALUE(double, length, 0)
    VIEW_VALUE(bool, loop, false)
    // The state that follows by itself.
    VIEW_VALUE(QString, next, {})
    // The trigger that starts it, in the states `from` or, without those, in any.
    VIEW_VALUE(QString, trigger, {})
    VIEW_VALUE(QStringList, from, {})
    // The times of its keys and cues are seconds instead of shares of its length.
    VIEW_VALUE(bool, inSeconds, false)

    void Prepare(QObject* defaultTarget);
    void Show(double normalizedTime) const;
    // The cues after one normalized time and up to another, through any loops between, in order.
    std::vector<Cue*> CuesBetween(double after, double until) const;

private:
    QQmlListProperty<QObject> Parts() { return {this, &parts_}; }

    QList<QObject*> parts_;
    std::vector<Track*> tracks_;
    std::vector<Cue*> cues_;
};

// A set of clips that can be swapped into an animator.
class AnimatorController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> clips READ Clips)
    Q_CLASSINFO("DefaultProperty", "clips")

public:
    VIEW_VALUE(QString, initial, {})
    QList<QObject*> clips;

private:
    QQmlListProperty<QObject> Clips() { return {this, &clips}; }
};

}  // namespace vellmoor::keyframes
