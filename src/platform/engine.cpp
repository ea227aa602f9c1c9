#include "platform/engine.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <csignal>

#include "platform/assets/archive.h"
#include "platform/assets/picture.h"
#include "platform/async/frame_loop.h"
#include "platform/scene/input.h"
#include "platform/scene/stage.h"
#include "platform/scene/view.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/system/data_folder.h"
#include "platform/system/log.h"
#include "platform/system/random.h"

namespace vellmoor {
namespace {

// Seconds. The loading screen is still drawn 20 times a second.
constexpr double kUnthrottledDrawInterval = 0.05;

std::optional<PlayerError> refusal;

// A signal handler may do next to nothing, so it only wakes the event loop, which then quits in the normal way.
// While the game runs on the real clock, or shows why it cannot start: stepped play services no event loop, so there a
// signal keeps its usual effect, and so it does again once the loop that listened has ended.
void QuitOnSignals(QObject* context) {
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, context);
    // The wake-up is left unread, so that it keeps asking until a loop is there to quit.
    QObject::connect(notifier, &QSocketNotifier::activated, context, [] { Application::Quit(); });
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { eventfd_write(wakeUp, 1); });
    QObject::connect(context, &QObject::destroyed, [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    });
}

void ReportWindowState(QQuickWindow& window, QObject* context) {
    QObject::connect(&window, &QWindow::activeChanged, context,
                     [&window] { Guarded([&] { Application::OnFocus(window.isActive()); }); });
    const auto reportPause = [&window] {
        static bool wasPaused = false;
        const bool isPaused = window.visibility() == QWindow::Minimized ||
                              QGuiApplication::applicationState() == Qt::ApplicationSuspended;
        if (std::exchange(wasPaused, isPaused) != isPaused) Guarded([&] { Application::OnPause(isPaused); });
    };
    QObject::connect(&window, &QWindow::visibilityChanged, context, reportPause);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, context, reportPause);
}

void ShowToFitScreen(QQuickWindow& window) {
    const QSize room = window.screen()->availableSize();
    if (room.height() < window.height()) window.resize(window.size().scaled(room * 0.92, Qt::KeepAspectRatio));
    window.show();
}

// Qt asks for a drawing whenever something on screen changes, at any moment between two frames, and while animations
// run it would draw the window about twice for each frame, the extra drawings delaying the frames. On the real clock
// those requests are held back and answered once, right after the frame that follows: each frame is drawn once.
class DrawOncePerFrame final : public QObject {
public:
    explicit DrawOncePerFrame(QObject* parent) : QObject(parent) { Stage::Window().installEventFilter(this); }
    ~DrawOncePerFrame() override {
        Stage::Window().removeEventFilter(this);
        if (isWanted_) Stage::Window().requestUpdate();
    }

    void DrawIfWanted() {
        if (!std::exchange(isWanted_, false)) return;
        isDrawing_ = true;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&Stage::Window(), &request);
        isDrawing_ = false;
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || isDrawing_) return false;
        isWanted_ = true;
        return true;
    }

private:
    bool isWanted_ = false;
    bool isDrawing_ = false;
};

}  // namespace

void Engine::Prepare() {
    QCoreApplication::setApplicationName("vellmoor");
    QCoreApplication::setApplicationVersion(Application::Version());
    QGuiApplication::setDesktopFileName("vellmoor");
    QHashSeed::setDeterministicGlobalSeed();
    // Our loop sets the pace: a frame is drawn on the same thread, as soon as it has been stepped.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // QML is loaded from the program and from nowhere else, a cache folder included.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
}

Engine::Engine(const EngineOptions& options) {
    static bool hasRun = false;
    if (std::exchange(hasRun, true)) throw Error("The engine runs once in a process");

    if (!options.dataFolder.isEmpty()) Application::OverrideDataFolder(options.dataFolder);
    const QString folder = Application::DataFolder();
    try {
        DataFolder::Check(folder);
        lock_ = DataFolderLock::Take(folder);
        Log::Open(Application::LogPath());
    } catch (const PlayerError& error) {
        refusal = error;
        // A player told on the terminal why the game cannot start, who quits there, quits the normal way, even before
        // the loop has begun to listen.
        signalContext_ = std::make_unique<QObject>();
        QuitOnSignals(signalContext_.get());
        Log::Error(error.what());
    }
    Random::Reset(options.seed.value_or(QRandomGenerator::system()->generate64()));

    Archives::RegisterFonts();
    ViewTree::Install();
    Stage::Create();
    Input::Install(Stage::Window());
}

const PlayerError* Engine::StartUpRefusal() {
    return refusal ? &*refusal : nullptr;
}

Engine::~Engine() {
    Guarded(Application::OnQuit);
    ViewTree::Shutdown();
    Rasters::Clear();
    if (!refusal) Preferences::Save();
    Stage::Close();
    Log::Close();
    // The new copy takes the data folder over.
    lock_.reset();
    Application::StartAgainIfRequested();
}

int Engine::Run() {
    QObject context;
    ReportWindowState(Stage::Window(), &context);
    Stage::Window().setIcon(QPixmap::fromImage(Picture::Rasterise("ui/art/app_icon", {256, 256})->Image()));
    ShowToFitScreen(Stage::Window());
    StepOnRealClock(context, [](const FrameTiming&) {});
    return QGuiApplication::exec();
}

void Engine::RunWhile(const std::function<bool(const FrameTiming&)>& goesOn) {
    QObject context;
    QEventLoop loop;
    StepOnRealClock(context, [&](const FrameTiming& frame) {
        if (!goesOn(frame)) loop.quit();
    });
    loop.exec();
}

// Frames keep to a schedule of their own, so the game goes on while the window is covered or minimised.
void Engine::StepOnRealClock(QObject& context, std::function<void(const FrameTiming&)> afterFrame) {
    // A player who quits by the terminal, even while being told why the game cannot start, quits the normal way.
    QuitOnSignals(&context);
    auto* timer = new QTimer(&context);
    auto* drawing = new DrawOncePerFrame(&context);
    auto clock = std::make_shared<QElapsedTimer>();
    const auto now = [clock] { return static_cast<double>(clock->nsecsElapsed()) / 1e9; };
    QObject::connect(timer, &QTimer::timeout, [=, lastFrame = 0.0, nextFrame = 0.0]() mutable {
        const double started = now();
        // Drawing a frame costs far more than stepping one while loading, so unthrottled the loop runs as many frames
        // as fit between two drawings.
        for (double frameStart = started; frameStart - started < kUnthrottledDrawInterval; frameStart = now()) {
            FrameLoop::Step(frameStart - std::exchange(lastFrame, frameStart));
            if (!FrameLoop::IsUnthrottled() || Application::IsQuitRequested()) break;
        }
        Guarded([&] { afterFrame({.startedAt = started, .workSeconds = now() - started}); });
        drawing->DrawIfWanted();

        const double period = 1 / std::clamp(Stage::Window().screen()->refreshRate(), 60.0, 144.0);
        nextFrame = FrameLoop::IsUnthrottled() ? now() : std::max(nextFrame + period, now());
        timer->start(std::max(0, static_cast<int>((nextFrame - now()) * 1000)));
    });
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
    timer->start(0);
    clock->start();
}

}  // namespace vellmoor
