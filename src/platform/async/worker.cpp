/*
 * Run queues work under the mutex and returns its future, while Serve, on a single thread, takes
 * pieces from the front.
 */
#include "platform/async/worker.h"

#include <pthread.h>

namespace vellmoor {

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        isEnding_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

std::future<void> Worker::Run(std::function<void()> work) {
    std::packaged_task<void()> task(std::move(work));
    std::future<void> done = task.get_future();
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(task));
        if (!thread_.joinable()) thread_ = std::thread(&Worker::Serve, this);
    }
    wake_.notify_one();
    return done;
}

void Worker::Serve() {
    // A thread's name is cut at 15 characters.
    pthread_setname_np(pthread_self(), name_.left(15).toUtf8().constData());
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return isEnding_ || !queue_.empty(); });
        // An empty queue here means the worker is ending. Testing the queue and not the flag lets
        // work already queued finish first.
        if (queue_.empty()) return;
        std::packaged_task<void()> task = std::move(queue_.front());
        queue_.pop_front();
        // Run can queue more while the work is under way. An exception from the work ends up in
        // its future.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace vellmoor
