#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace vellmoor {

// A thread of its own for work that must not hold up a frame, such as waiting for the disk: it runs what it is given
// one piece at a time, in the order given. The thread is made with the first piece, and finishes what it holds before
// it goes with its owner.
class Worker {
public:
    explicit Worker(QString name) : name_(std::move(name)) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    std::future<void> Run(std::function<void()> work);

private:
    void Serve();

    QString name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> queue_;
    bool isEnding_ = false;
    std::thread thread_;
};

}  // namespace vellmoor
