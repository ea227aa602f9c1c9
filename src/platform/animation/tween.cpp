/*
 * Keeps the running tweens in one list and advances them once a frame. AdvanceTo sets a tween's
 * clock, Seek turns that time into a round and a progress, and Show passes the progress to the
 * apply function or, for a sequence, to its children. Children leave the list and are driven only
 * by their parent's Seek, which may also take them backwards. Callbacks may end any tween midway,
 * so functions and lists are copied before use and the status is checked again. End is the one way
 * out and releases whatever was captured.
 */
#include "platform/animation/tween_state.h"
#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/scene/rest.h"
#include "platform/scene/view.h"

namespace vellmoor {
namespace {

using State = Tween::State;
using StateList = std::vector<std::shared_ptr<State>>;

// Frame times are floats: without this, sixty of them would fall just short of a second.
constexpr double kSlack = 1e-6;

void AdvanceTo(State& tween, double time) {
    if (tween.HasLostItem()) return tween.End(State::Status::Killed);
    tween.elapsed = time;
    try {
        tween.Seek(time);
    } catch (...) {
        // A failing callback is reported and the tween stays alive. The check below still
        // completes it in time, so whoever awaits it is not left hanging.
        ReportFailure(std::current_exception());
    }
    if (time + kSlack >= tween.Total()) tween.End(State::Status::Completed);
}

void AdvanceAll(StateList& tweens) {
    const auto isDone = [](const auto& tween) { return tween->isNested || tween->status != State::Status::Running; };
    // The count is taken beforehand, so tweens started by callbacks wait for the next frame. The
    // shared pointer is copied because such a start may reallocate the list.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        const std::shared_ptr<State> tween = tweens[index];
        if (isDone(tween)) continue;
        if (tween->loops != Tween::kForever) Rest::Moved();
        AdvanceTo(*tween, tween->elapsed + (tween->isRealTime ? Time::RealDelta() : Time::Delta()));
    }
    std::erase_if(tweens, isDone);
}

// The frame loop owns the list, so that it goes with the engine.
std::shared_ptr<StateList> RunningTweens() {
    static std::weak_ptr<StateList> current;
    std::shared_ptr<StateList> tweens = current.lock();
    if (!tweens) {
        current = tweens = std::make_shared<StateList>();
        FrameLoop::EveryFrame(Phase::Animation, Owner::Forever(), [tweens] { AdvanceAll(*tweens); });
    }
    return tweens;
}

// Calls a copy, since the action may end the tween that holds it.
void Call(std::function<void()> action) {
    if (action) action();
}

template <class Field, class Value>
Tween With(const std::shared_ptr<State>& state, Field State::* field, Value value) {
    // Options set on an empty or ended tween are ignored.
    if (state && state->status == State::Status::Running) (*state).*field = std::move(value);
    return Tween(state);
}

}  // namespace

std::shared_ptr<State> State::Start(double seconds, std::function<Apply()> begin) {
    auto state = std::make_shared<State>();
    state->duration = std::max(seconds, 0.0);
    state->begin = std::move(begin);
    RunningTweens()->push_back(state);
    return state;
}

// The delay counts once, not per loop: a delay of 0.5 and three loops of 2 seconds make 6.5.
double State::Total() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool State::HasLostItem() const {
    if (item && IsDestroyed(*item)) return true;
    // Children that are at their end no longer matter, so their items may go while the sequence
    // plays on.
    return std::ranges::any_of(children,
                               [](const Child& child) { return !child.tween->isAtEnd_ && child.tween->HasLostItem(); });
}

// `time` includes the delay. With a delay of 0.5 and loops of 2 seconds, time 3 becomes 2.5, which
// is cycle 1 at progress 0.25.
void State::Seek(double time) {
    if (time + kSlack < delay) return Rewind();
    const bool isEnd = time + kSlack >= Total();
    time = isEnd ? duration * loops : std::max(time - delay, 0.0);
    // Past the end the time is clamped to one value, so a finished child that is sought every
    // frame does not repeat its callbacks.
    if (status != Status::Running || shownTime_ == time || (item && IsDestroyed(*item))) return;
    shownTime_ = time;
    // Happens once in a tween's life. A rewound tween replays from the start value it first read.
    if (!std::exchange(hasBegun_, true)) {
        Call(onStart);
        if (begin) apply_ = begin();
    }

    const bool isLastMoment = isEnd || duration == 0;
    // The end counts as progress 1 of the last cycle, not 0 of the next. A Yoyo of two loops thus
    // ends in cycle 1, turned round to 0, where it began.
    const int cycle = isLastMoment ? std::max(loops - 1, 0) : static_cast<int>(time / duration);
    const auto directed = [this](int ofCycle, double progress) {
        return loopType == LoopType::Yoyo && ofCycle % 2 == 1 ? 1 - progress : progress;
    };
    // A sequence plays out each round, so that none of its callbacks is skipped.
    for (; cycle_ < cycle && !children.empty(); ++cycle_) {
        Show(directed(cycle_, 1));
        // A negative progress puts each child before its beginning, so it rewinds and can play
        // again.
        if (loopType == LoopType::Restart) Show(-1);
    }
    Show(ease.valueForProgress(directed(cycle, isLastMoment ? 1 : time / duration - cycle)));

    Call(onUpdate);
    isAtEnd_ = isEnd;
    if (!isEnd) return;
    Call(onComplete);
    // A nested tween stays running at its end, since its sequence may replay it. Its awaiters are
    // therefore released here and not in End.
    if (isNested && ending) ending->SetResult();
}

void State::Show(double progress) {
    if (status != Status::Running) return;
    if (apply_) return Apply(apply_)(progress);
    std::vector<Child> order = children;
    // When going backwards the last child is undone first, so that tweens of the same property
    // leave the earliest start value.
    if (progress < std::exchange(shownProgress_, progress)) std::ranges::reverse(order);
    for (const Child& child : order) child.tween->Seek(progress * duration - child.at);
}

void State::Rewind() {
    // A tween not shown since its last rewind has nothing to undo. Clearing the time lets the next
    // Seek show it afresh.
    if (!std::exchange(shownTime_, std::nullopt) || (item && IsDestroyed(*item))) return;
    isAtEnd_ = false;
    cycle_ = 0;
    Show(children.empty() ? 0 : -1);
}

void State::End(Status outcome) {
    if (status != Status::Running) return;
    // Set before anything is released, so a nested call to End returns at once.
    status = outcome;
    // What the functions captured must not live on in a handle that is kept.
    begin = nullptr;
    apply_ = nullptr;
    onStart = onUpdate = onComplete = nullptr;
    for (const Child& child : std::exchange(children, {})) child.tween->End(outcome);
    if (const auto source = std::exchange(ending, std::nullopt)) {
        outcome == Status::Completed ? source->SetResult() : source->Stop();
    }
}

Tween Tween::SetEase(Ease ease) const {
    return With(state_, &State::ease, ease);
}

Tween Tween::SetDelay(double seconds) const {
    return With(state_, &State::delay, std::max(seconds, 0.0));
}

Tween Tween::SetLoops(int count, LoopType type) const {
    With(state_, &State::loopType, type);
    return With(state_, &State::loops, count < 0 ? kForever : std::max(count, 1));
}

Tween Tween::SetRealTime(bool isRealTime) const {
    return With(state_, &State::isRealTime, isRealTime);
}

Tween Tween::SetLink(QQuickItem* item) const {
    return With(state_, &State::item, QPointer(item));
}

Tween Tween::OnStart(std::function<void()> action) const {
    return With(state_, &State::onStart, std::move(action));
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    return With(state_, &State::onUpdate, std::move(action));
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return With(state_, &State::onComplete, std::move(action));
}

void Tween::Kill() const {
    // The local copy keeps the state alive, since End may destroy a function that holds this very
    // handle.
    if (const auto state = state_) state->End(State::Status::Killed);
}

void Tween::Complete() const {
    if (!IsActive()) return;
    const auto state = state_;
    state->loops == kForever ? Kill() : AdvanceTo(*state, state->Total());
}

bool Tween::IsActive() const {
    return state_ && state_->status == State::Status::Running;
}

double Tween::Duration() const {
    return state_ ? state_->Total() : 0;
}

Task<> Tween::AsTask() const {
    if (!state_ || state_->status == State::Status::Completed) return {};
    if (!state_->ending) state_->ending.emplace();
    // End has already dropped the earlier source, so a late awaiter of a killed tween gets a new
    // one that is stopped at once.
    if (state_->status == State::Status::Killed) state_->ending->Stop();
    return state_->ending->AsTask();
}

Sequence Sequence::Insert(double at, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive()) return *this;
    if (tween.state_->loops == kForever) throw Error("An endless tween cannot be part of a sequence");
    tween.state_->isNested = true;
    const auto beginning = [](const State::Child& child) { return child.at + child.tween->delay; };
    const State::Child child{at, tween.state_};
    // Children are ordered by when their delay is over, equal ones as they were added. Order and
    // duration are fixed here, so a delay changed later would not be reflected.
    state_->children.insert(std::ranges::upper_bound(state_->children, beginning(child), {}, beginning), child);
    state_->duration = std::max(state_->duration, at + tween.Duration());
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Moves the joining point to the present end. Appending 2 s and 1 s, then joining 3 s, gives
    // starts at 0, 2 and 2 and a length of 5.
    AppendInterval(0);
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return state_ ? Insert(state_->lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(double seconds) const {
    if (!IsActive()) return *this;
    state_->lastAppendedAt = state_->duration;
    state_->duration += std::max(seconds, 0.0);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    // A tween of no length completes as soon as the clock reaches it, which calls the action.
    return Append(Tween(State::Start(0, nullptr)).OnComplete(std::move(action)));
}

Sequence Sequence::InsertCallback(double at, std::function<void()> action) const {
    return Insert(at, Tween(State::Start(0, nullptr)).OnComplete(std::move(action)));
}

}  // namespace vellmoor
