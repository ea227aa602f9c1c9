/*
 * Keeps the end flag and the end actions in a state that a Lifetime shares with its Owners, so an
 * Owner can still be asked after the Lifetime itself is gone.
 */
#include "platform/async/lifetime.h"

#include <vector>

#include "platform/system/error.h"

namespace vellmoor {

struct Lifetime::State {
    QString name;
    bool ended = false;
    std::vector<std::function<void()>> onEnd;
};

const std::shared_ptr<Lifetime::State>& Lifetime::SharedState() const {
    if (!state_) state_ = std::make_shared<State>(name_, ended_);
    return state_;
}

void Lifetime::End() {
    if (std::exchange(ended_, true) || !state_) return;
    // Set before the actions run, so that an action registered by one of them through OnEnd runs
    // at once instead of being lost.
    state_->ended = true;
    for (const auto& action : std::exchange(state_->onEnd, {})) Guarded(action);
}

Owner Owner::Forever() {
    static const auto* forever = new Lifetime("the program");
    return *forever;
}

bool Owner::IsAlive() const {
    return !state_->ended;
}

QString Owner::Name() const {
    return state_->name.isEmpty() ? "unnamed" : state_->name;
}

void Owner::OnEnd(std::function<void()> action) const {
    if (state_->ended) return action();
    state_->onEnd.push_back(std::move(action));
}

}  // namespace vellmoor
