#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace vellmoor {

class DataFolderLock;
class PlayerError;

struct EngineOptions {
    // Empty for the XDG folders.
    QString dataFolder;
    // Random when absent.
    std::optional<qint64> seed;
    // The window is shown as soon as it is made, before the fonts, the scenes' engine and the first scene, so that the
    // player sees the game come up at once; its first frame is drawn once frames run. Otherwise it stays hidden until
    // Run, or until the caller shows it.
    bool showsWindowAtOnce = false;
    // The fonts, the scenes' engine and the canvas are left for BuildCanvas, which the game calls once loading has
    // begun, so that what loading starts first is not kept waiting for them. Otherwise they are built at once.
    bool buildsCanvasLater = false;
    // The window is made, and shown as above, only when something first asks for it: with buildsCanvasLater, when
    // BuildCanvas is called or the first frame has been stepped. Loading the graphics driver for it takes most of the
    // time before the first frame, and what loading starts first needs no window. Otherwise it is made at once.
    bool makesWindowWhenAsked = false;
};

// One frame on the real clock: when it began, in seconds from the start of the run, and how long the game's work in it
// took, drawing aside.
struct FrameTiming {
    double startedAt = 0;
    double workSeconds = 0;
};

// Frames on the real clock are due at fixed moments, `period` seconds apart: the one after a frame due at `deadline` is
// due a period later, or, when that moment has passed by `now`, at once, and the moments after it are counted from
// there. While the game loads, a wait on the real clock that ends before that moment (`wake`) moves it there, at once
// when it has passed, and the moments after it are counted from there: the grid shifts, so frames come no more often.
double NextFrameDeadline(double deadline, double period, double now, std::optional<double> wake = std::nullopt);

// Brings the platform layer up and down again. There is one in a process, made after the QGuiApplication.
class Engine {
public:
    // When the data folder cannot be written or another copy is using it, the engine still comes up, so that the
    // player can be shown why the game does not start, but it writes nothing there: see StartUpRefusal.
    explicit Engine(const EngineOptions& options);
    // Raises Application::OnQuit, then destroys every view and stops every coroutine. Last, it starts the program
    // again if a restart was asked for.
    ~Engine();

    // Call before the QGuiApplication is made.
    static void Prepare();

    // Why the game must not start in its data folder, or null.
    static const PlayerError* StartUpRefusal();

    // Registers the fonts and builds the scenes' engine and the canvas, if that is not done yet.
    static void BuildCanvas();
    static bool HasCanvas();

    // Shows the window, if it is not shown yet, and runs frames on the real clock until the game quits. Gives the exit
    // code.
    int Run();
    // Runs frames on the real clock as Run does, in a window that is already shown or is made in the first frame, for
    // as long as `goesOn` says after each frame's work, before it is drawn. For measurements.
    void RunWhile(const std::function<bool(const FrameTiming&)>& goesOn);

private:
    static void StepOnRealClock(QObject& context, std::function<void(const FrameTiming&)> afterFrame);

    std::unique_ptr<DataFolderLock> lock_;
    std::unique_ptr<QObject> signalContext_;
};

}  // namespace vellmoor
