#include "app/parallel_initialization_tracker.h"

#include <boost/core/demangle.hpp>

namespace vellmoor {

FailedToInitializeServiceException::FailedToInitializeServiceException(std::type_index service, const QString& cause)
    : Error(QString("Something went wrong when trying to initialize service '%1': %2")
                .arg(boost::core::demangle(service.name()).c_str(), cause)) {}

Task<> ParallelInitializationTracker::WaitForPendingInitializations() {
    for (const auto& waitForService : std::exchange(pending_, {})) co_await waitForService();
}

}  // namespace vellmoor
