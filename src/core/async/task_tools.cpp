/*
 * Coroutines that wait for a batch of tasks, for a condition tested at intervals, or for a probe
 * of the connection.
 */
#include "core/async/task_tools.h"

#include "core/game_services.h"
#include "core/i_internet_connection.h"

namespace vellmoor {

Task<> TaskTools::WaitBatch(std::vector<Task<>> tasks) {
    // The first failure is thrown from here at once, without waiting for the tasks after it.
    for (const Task<>& task : tasks) co_await task;
}

Task<> TaskTools::WaitUntilOrTimeOut(std::function<bool()> predicate, int maxChecks, int millisecondsBetweenEachCheck) {
    for (int checks = 1; !predicate(); ++checks) {
        // The count is tested before the wait, so 50 checks at 100 ms have 49 waits between them,
        // 4.9 seconds in all.
        if (checks >= maxChecks) throw TimeoutError();
        co_await Seconds(millisecondsBetweenEachCheck / 1000.0);
    }
}

Task<bool> TaskTools::CheckInternetConnection() {
    co_return co_await Get<IInternetConnection>()->IsInternetCurrentlyAvailable();
}

Task<> ConditionalAwaiter(std::function<bool()> isDoneCheck, int doneCheckDelay) {
    while (!isDoneCheck()) co_await RealSeconds(doneCheckDelay / 1000.0);
}

}  // namespace vellmoor
