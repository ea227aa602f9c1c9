#include "core/tools/threading_utility.h"

#include <QCoreApplication>

#include "platform/async/frame_loop.h"
#include "platform/system/application.h"

namespace vellmoor {

// From the moment the quit is asked for, though the engine raises its quit only as it goes.
bool CancellationToken::IsCancellationRequested() const {
    return *cancelled_ || Application::IsQuitRequested();
}

CancellationToken ThreadingUtility::QuitToken() {
    static const std::shared_ptr<bool> quitSource = [] {
        auto source = std::make_shared<bool>(false);
        Application::OnQuit.Subscribe(Owner::Forever(), [source] { *source = true; });
        return source;
    }();
    return CancellationToken(quitSource);
}

void SynchronizationContext::Post(std::function<void()> work) const {
    // Qt hands the call to the thread of the application, which passes it to the frame loop.
    QMetaObject::invokeMethod(
        qApp, [work = std::move(work)]() mutable { FrameLoop::Post(Phase::Tasks, std::move(work)); },
        Qt::QueuedConnection);
}

const SynchronizationContext* ThreadingUtility::MainThreadContext() {
    static const SynchronizationContext mainThread;
    return QCoreApplication::instance() ? &mainThread : nullptr;
}

}  // namespace vellmoor
