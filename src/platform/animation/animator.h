#pragma once

#include "platform/animation/animated_view.h"

namespace vellmoor {

namespace keyframes {
class Clip;
class AnimatorController;
}  // namespace keyframes

// Plays named states, each a set of keyframed tracks. docs/content/animation.md lists all that can be authored.
//     Animator {
//         initial: "in"
//         Clip { name: "in"; length: 0.25; next: "idle"
//             Track { target: panel; property: "scale"; keys: [0, 0.6, 1, 1]; ease: Easing.OutBack }
//             Cue { at: 0.4; name: "hit" } }
//     }
// Keys are pairs of a time, from 0 to 1, and a value. A finished state holds its last frame; a hidden animator stands
// still. With Pause, Resume and SkipToEnd a single long clip serves as an authored sequence.
class Animator : public StatePlayer {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> clips READ Clips)
    Q_CLASSINFO("DefaultProperty", "clips")

public:
    // The state it starts in; with `restartOnShow`, again each time it is shown.
    VIEW_VALUE(QString, initial, {})
    VIEW_VALUE(bool, restartOnShow, false)
    // An AnimatorController whose clips come before the animator's own.
    VIEW_OPTIONAL_REF(QObject, controller)

    // Shows the state's first frame at once. An unknown state is logged and changes nothing.
    Q_INVOKABLE void Play(const QString& state, double normalizedTime = 0);
    // Plays, lets a frame pass, then waits as WaitForEnd does; no further for an unknown state.
    Task<> PlayAndWait(QString state);
    // Plays the clip that has this trigger and may follow the current state, or else the clip of this name.
    Q_INVOKABLE void SetTrigger(const QString& trigger);
    // Swaps the set of clips, and starts its initial state.
    void SetController(QObject* newController);

    void Pause() { isPaused_ = true; }
    void Resume() { isPaused_ = false; }
    // Shows the last frame and raises the cues that were still to come.
    void SkipToEnd();
    // Leaves everything as it is now, in no state.
    void Stop();

    bool HasState(const QString& state) const { return Find(state) != nullptr; }
    // Seconds; 0 for an unknown state.
    double LengthOf(const QString& state) const;
    bool IsPlaying() const;

    // These carry the name of the cue, and of the state that has played to its end.
    Event<const QString&> OnCue;
    Event<const QString&> OnFinished;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { restartsWhenShown_ = restartOnShow; }
    void Animate(double seconds) override;

private:
    QQmlListProperty<QObject> Clips() { return {this, &clips_}; }
    keyframes::Clip* FindIf(const std::function<bool(const keyframes::Clip&)>& matches) const;
    keyframes::Clip* Find(const QString& state) const;
    void PlayInitial();
    void AdvanceTo(double time);

    QList<QObject*> clips_;
    QPointer<QObject> running_;
    // Cues up to this normalized time have been raised.
    double cuedUntil_ = 0;
    bool isPaused_ = false;
    bool restartsWhenShown_ = false;
};

}  // namespace vellmoor
