#pragma once

#include <functional>
#include <memory>

namespace vellmoor {

// Tells an endless loop that it is time to stop. Copies share it.
class CancellationToken {
public:
    explicit CancellationToken(std::shared_ptr<const bool> cancelled) : cancelled_(std::move(cancelled)) {}

    bool IsCancellationRequested() const;

private:
    std::shared_ptr<const bool> cancelled_;
};

// The main thread's way in for work that another thread has finished: what is posted runs on the main thread, in the
// tasks of a later frame, in the order in which it was posted.
class SynchronizationContext {
public:
    // From any thread.
    void Post(std::function<void()> work) const;
};

namespace ThreadingUtility {

// Cancelled once, as the game quits, and never reset. The game's endless loops end on it.
CancellationToken QuitToken();
// The main thread's, once the application exists; none before.
const SynchronizationContext* MainThreadContext();

}  // namespace ThreadingUtility

}  // namespace vellmoor
