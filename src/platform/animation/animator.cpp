/*
 * Plays clips against the clock inherited from StatePlayer. Play enters a state and shows its
 * first frame; after that Animate feeds the time of a frame to AdvanceTo, which shows the tracks,
 * raises the cues passed and, at the end of a clip that does not loop, reports it and starts its
 * `next`. Handlers may call back into Play at those points, so playCount_ is compared after them.
 * Once a clip is over running_ is null, while the state's name and time remain.
 */
#include "platform/animation/animator.h"

#include "platform/animation/keyframes.h"
#include "platform/async/task.h"
#include "platform/scene/placement.h"
#include "platform/system/log.h"

namespace vellmoor {

using keyframes::AnimatorController;
using keyframes::Clip;

void Animator::Play(const QString& state, double normalizedTime) {
    Clip* clip = Find(state);
    if (!clip) return Log::Warning(QString("The animator has no state \"%1\"").arg(state));
    Enter(state, clip->length, clip->loop);
    // Must follow Enter, which sets the time to 0. In a clip of 2 seconds, 0.25 starts at 0.5
    // seconds.
    time_ = normalizedTime * clip->length;
    // A hair before the start, so that a cue at exactly that time still counts as to come.
    cuedUntil_ = normalizedTime - 1e-9;
    running_ = clip;
    isPaused_ = restartsWhenShown_ = false;
    clip->Prepare(ParentOf(this));
    clip->Show(NormalizedTime());
}

// As the routines' wait for an animation: the play was asked for just before, and is first looked at in the next frame.
Task<> Animator::PlayAndWait(QString state) {
    Play(state);
    if (CurrentState() != state) co_return;
    co_await NextFrame();
    if (!IsDestroyed()) co_await WaitForState(state);
}

void Animator::SetTrigger(const QString& trigger) {
    const Clip* triggered = FindIf([&](const Clip& clip) {
        return clip.trigger == trigger && (clip.from.empty() || clip.from.contains(CurrentState()));
    });
    if (triggered) return Play(triggered->name);
    // A trigger that some clip has, but not from the current state, is ignored. The name is tried
    // as a state's when no clip has such a trigger.
    if (!FindIf([&](const Clip& clip) { return clip.trigger == trigger; })) Play(trigger);
}

void Animator::SetController(QObject* newController) {
    controller = newController;
    Stop();
    PlayInitial();
}

void Animator::SkipToEnd() {
    // The larger of the two keeps a looping clip from jumping back: at 2.5 seconds of a 1-second
    // loop it stays at 2.5.
    if (running_) AdvanceTo(std::max(time_, StateLength()));
}

void Animator::Stop() {
    // Entering the nameless state raises playCount_, which ends the waits on the old state and
    // makes an AdvanceTo under way return.
    Enter({}, 0);
    running_ = nullptr;
}

double Animator::LengthOf(const QString& state) const {
    const Clip* clip = Find(state);
    return clip ? clip->length : 0;
}

bool Animator::IsPlaying() const {
    return running_ && !isPaused_;
}

void Animator::OnCreate() {
    // A view that was created earlier may have chosen a state already.
    if (playCount_ == 0) PlayInitial();
}

void Animator::OnEnable() {
    if (restartsWhenShown_) PlayInitial();
}

void Animator::Animate(double seconds) {
    if (isPaused_) return;
    if (running_) return AdvanceTo(time_ + seconds);
    time_ += seconds;
}

Clip* Animator::FindIf(const std::function<bool(const Clip&)>& matches) const {
    const auto* swapped = qobject_cast<AnimatorController*>(controller);
    for (QObject* object : swapped ? swapped->clips + clips_ : clips_) {
        if (auto* clip = qobject_cast<Clip*>(object); clip && matches(*clip)) return clip;
    }
    return nullptr;
}

Clip* Animator::Find(const QString& state) const {
    return FindIf([&](const Clip& clip) { return clip.name == state; });
}

void Animator::PlayInitial() {
    const auto* swapped = qobject_cast<AnimatorController*>(controller);
    const QString& state = swapped && !swapped->initial.isEmpty() ? swapped->initial : initial;
    if (!state.isEmpty()) Play(state);
}

// Tracks, cues and handlers may all start another state, which then has the last word.
void Animator::AdvanceTo(double time) {
    const auto* clip = static_cast<const Clip*>(running_.data());
    const int play = playCount_;
    time_ = time;
    const bool isOver = !clip->loop && HasFinished();
    // A clip that is over is shown at exactly 1, even if the frame overshot to 1.03; a loop passes
    // its growing time on.
    const double now = isOver ? 1 : NormalizedTime();
    clip->Show(now);
    if (playCount_ != play) return;

    // cuedUntil_ moves on before the first handler runs, because a handler that calls Play sets it
    // anew for its own state.
    for (keyframes::Cue* cue : clip->CuesBetween(std::exchange(cuedUntil_, now), now)) {
        Q_EMIT cue->reached();
        OnCue(cue->name);
        if (playCount_ != play) return;
    }
    if (!isOver || !running_) return;
    // Cleared before the event, so that handlers find IsPlaying false; `next` starts if none of
    // them has entered a state.
    running_ = nullptr;
    OnFinished(clip->name);
    if (playCount_ == play && !clip->next.isEmpty()) Play(clip->next);
}

REGISTER_QML_TYPES(Animator);

}  // namespace vellmoor
