/*
 * Keeps the list of creations still pending and empties it when start-up waits for them all.
 * Registration adds a process under its service key, a lookup finds it there, and the wait moves
 * each completed process to the initialized map, where later requests find it. The error helpers
 * turn a service's type into a readable name.
 */
#include "app/parallel_initialization_tracker.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace vellmoor {
namespace {

constexpr auto kInvalidKeyError =
    "Please make sure that the given key was generated through ParallelInitializationTracker.GetKeyForService<%1>()";

// type.name() may be a mangled name, depending on the compiler, hence the demangling.
QString FullName(std::type_index type) {
    return QString::fromStdString(boost::core::demangle(type.name()));
}

}  // namespace

FailedToInitializeServiceException::FailedToInitializeServiceException(std::type_index service)
    : Error(QString(ServiceInitError).arg(FullName(service))) {}

void ParallelInitializationTracker::ThrowInvalidKey(std::type_index service) {
    throw std::invalid_argument(QString(kInvalidKeyError).arg(FullName(service)).toStdString());
}

// A key already in the list keeps its place, so the order of waiting stays that of first
// registration: replacing key 7 in 7, 9 still leaves 7, 9.
void ParallelInitializationTracker::SetPending(int serviceKey, ProcessRef process) {
    for (auto& [key, pending] : pendingInitializationServiceMap_) {
        if (key == serviceKey) {
            pending = std::move(process);
            return;
        }
    }
    pendingInitializationServiceMap_.emplace_back(serviceKey, std::move(process));
}

// Null sends CollectInitialized on to the initialized map. The returned reference keeps the
// process alive even if its entry is erased during the caller's wait.
ParallelInitializationTracker::ProcessRef ParallelInitializationTracker::FindPending(int serviceKey) {
    for (const auto& [key, pending] : pendingInitializationServiceMap_) {
        if (key == serviceKey) return pending;
    }
    return nullptr;
}

// Taken out at once, so that a wait that fails leaves none of them to the next.
Task<> ParallelInitializationTracker::WaitForPendingInitializations() {
    // Services registered during the wait go into the emptied list, so they neither disturb this
    // loop nor are awaited by it. If the second of three fails, the first is already stored and
    // the third is not reached.
    for (auto& [serviceKey, process] : std::exchange(pendingInitializationServiceMap_, {})) {
        co_await process->WaitForCompletion();
        initializedServiceMap_[serviceKey] = process;
    }
}

}  // namespace vellmoor
