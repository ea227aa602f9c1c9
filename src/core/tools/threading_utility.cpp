#include "core/tools/threading_utility.h"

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

}  // namespace vellmoor
