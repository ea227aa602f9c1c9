#pragma once

#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace vellmoor {

struct EngineOptions {
    // Empty for the XDG folders.
    QString dataFolder;
    // Random when absent.
    std::optional<qint64> seed;
};

// Brings the platform layer up and down again. There is one in a process, made after the QGuiApplication.
class Engine {
public:
    // Throws an Error for the player to read when the data folder cannot be written or another copy is using it.
    explicit Engine(const EngineOptions& options);
    // Raises Application::OnQuit, then destroys every view and stops every coroutine.
    ~Engine();

    // Call before the QGuiApplication is made.
    static void Prepare();

    // Shows the window and runs frames on the real clock until the game quits. Gives the exit code.
    int Run();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace vellmoor
