#pragma once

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

namespace ThreadingUtility {

// Cancelled once, as the game quits, and never reset. The game's endless loops end on it.
CancellationToken QuitToken();

}  // namespace ThreadingUtility

}  // namespace vellmoor
