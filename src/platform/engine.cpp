#include "platform/engine.h"

#include <malloc.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <qpa/qplatformwindow.h>

#include <QGuiApplication>
#include <QScreen>
#include <csignal>

#include "platform/assets/archive.h"
#include "platform/assets/picture.h"
#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/scene/input.h"
#include "platform/scene/rest.h"
#include "platform/scene/stage.h"
#include "platform/scene/view.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/system/data_folder.h"
#include "platform/system/log.h"
#include "platform/system/random.h"

namespace vellmoor {
namespace {

// Half the allocator's own first threshold, held fixed: the software renderer's batch buffers and small textures of
// 64 to 128 kB, made and freed as screens change, otherwise leave holes in the heap between blocks that live on.
constexpr int kOwnMappingBytes = 64 << 10;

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
    // The window may be made in the first frame: the requests are held back from the first drawing on.
    explicit DrawOncePerFrame(QObject* parent) : QObject(parent) {}
    ~DrawOncePerFrame() override {
        if (!isWatching_) return;
        Stage::Window().removeEventFilter(this);
        if (isWanted_) Stage::Window().requestUpdate();
    }

    void DrawIfWanted() {
        if (!std::exchange(isWatching_, true)) Stage::Window().installEventFilter(this);
        // At rest only the ambient motion changes the screen, and it looks as well at a lower rate.
        if (const int frames = Rest::FramesADrawing(); frames > 1 && ++restingFrames_ % frames != 0) return;
        // What the frame itself changed has asked for a drawing, though Qt has yet to pass the request on: so the
        // answer to a touch is drawn with the frame that took it, even just after a drawing at rest.
        const bool isAsked = Stage::Window().handle() && Stage::Window().handle()->hasPendingUpdateRequest();
        if (!std::exchange(isWanted_, false) && !isAsked) return;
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
    bool isWatching_ = false;
    bool isWanted_ = false;
    bool isDrawing_ = false;
    int restingFrames_ = 0;
};

// Wakes the event loop at absolute times on the monotonic clock, to the microsecond: a timer of whole milliseconds,
// restarted after each frame, would let the pace drift by up to a millisecond a frame.
class FrameDeadlines final : public QObject {
public:
    explicit FrameDeadlines(QObject* parent)
        : QObject(parent), timer_(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {
        if (timer_ < 0) throw Error("The frame clock cannot be made");
        notifier_ = new QSocketNotifier(timer_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            if (read(timer_, &expirations, sizeof expirations) > 0 && due) due();
        });
        start_ = Monotonic();
    }

    // Runs each time a deadline comes.
    std::function<void()> due;
    ~FrameDeadlines() override { close(timer_); }

    // Seconds since the clock was made.
    double Now() const { return Monotonic() - start_; }

    // The first frame is due at once.
    void WakeAtNextDeadline(double period, std::optional<double> waitEnds = std::nullopt) {
        if (period > 0) deadline_ = NextFrameDeadline(deadline_, period, Now(), waitEnds);
        const double at = start_ + deadline_;
        itimerspec wake{};
        wake.it_value.tv_sec = static_cast<time_t>(at);
        wake.it_value.tv_nsec = std::max(1L, static_cast<long>((at - std::floor(at)) * 1e9));
        timerfd_settime(timer_, TFD_TIMER_ABSTIME, &wake, nullptr);
    }

private:
    static double Monotonic() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    int timer_;
    QSocketNotifier* notifier_ = nullptr;
    double start_ = 0;
    // Seconds from the start.
    double deadline_ = 0;
};

}  // namespace

double NextFrameDeadline(double deadline, double period, double now, std::optional<double> wake) {
    const double next = std::max(deadline + period, now);
    return wake && *wake < next ? std::max(*wake, now) : next;
}

void Engine::Prepare() {
    QCoreApplication::setApplicationName("vellmoor");
    QCoreApplication::setApplicationVersion(Application::Version());
    QGuiApplication::setDesktopFileName("vellmoor");
    QHashSeed::setDeterministicGlobalSeed();
    // Our loop sets the pace: a frame is drawn on the same thread, as soon as it has been stepped.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Blocks from this size on, the renderer's textures and buffers among them, are mapped on their own and go back to
    // the system when freed. By default the allocator raises this threshold to the size of each such block freed, and
    // then serves the next ones from the heap, whose pages a few long-lived small blocks keep from going back.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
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

    const auto prepareWindow = [showsAtOnce = options.showsWindowAtOnce](QQuickWindow& window) {
        if (showsAtOnce) ShowToFitScreen(window);
        Input::Install(window);
    };
    Stage::MakeWindowWhenAsked(prepareWindow);
    if (!options.makesWindowWhenAsked) Stage::Window();
    if (!options.buildsCanvasLater) BuildCanvas();
}

void Engine::BuildCanvas() {
    if (HasCanvas()) return;
    // The window first, so that it is shown as soon as may be.
    Stage::Window();
    Archives::RegisterFonts();
    ViewTree::Install();
    Stage::Create();
}

bool Engine::HasCanvas() {
    return Stage::Root() != nullptr;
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
    // From the first frame, which may be what makes the window, before it is drawn.
    StepOnRealClock(context, [&context, isWatched = false](const FrameTiming&) mutable {
        if (std::exchange(isWatched, true)) return;
        ReportWindowState(Stage::Window(), &context);
        // The icon is read from the pictures once the first frame is up: the loading screen does not show it.
        QObject::connect(
            &Stage::Window(), &QQuickWindow::frameSwapped, &context,
            [] {
                Guarded([] {
                    Stage::Window().setIcon(QPixmap::fromImage(Picture::Pixels("ui/art/app_icon", {256, 256})));
                });
            },
            Qt::SingleShotConnection);
        if (!Stage::Window().isVisible()) ShowToFitScreen(Stage::Window());
    });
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

// Frames begin at fixed deadlines, one display interval apart, counted from the first frame: a frame whose work and
// drawing fit in the interval is followed at the very next deadline, whatever the timer's grain, and one that runs over
// is followed at once, the deadlines after it counted from there. Waiting for the next deadline of the old grid instead
// would make a frame a little over the interval cost a whole one: on a machine where a battle's frame takes 17 to 20
// ms, 30 frames a second in place of 55. Between frames the thread sleeps. The schedule is the game's own, so the game
// goes on while the window is covered or minimised.
void Engine::StepOnRealClock(QObject& context, std::function<void(const FrameTiming&)> afterFrame) {
    // A player who quits by the terminal, even while being told why the game cannot start, quits the normal way.
    QuitOnSignals(&context);
    auto* drawing = new DrawOncePerFrame(&context);
    auto* clock = new FrameDeadlines(&context);
    clock->due = [=, lastFrame = 0.0]() mutable {
        const double started = clock->Now();
        FrameLoop::Step(started - std::exchange(lastFrame, started), true);
        Guarded([&] { afterFrame({.startedAt = started, .workSeconds = clock->Now() - started}); });
        drawing->DrawIfWanted();
        // While the game loads, the frame in which a timed wait ends begins as soon as it ends: Time::RealNow is this
        // frame's start on the game's clock, `started` on this one.
        std::optional<double> wake;
        if (FrameLoop::Patience::IsHeld()) {
            if (const auto end = FrameLoop::NextWake()) wake = started + (*end - Time::RealNow());
        }
        clock->WakeAtNextDeadline(1 / std::clamp(Stage::Window().screen()->refreshRate(), 60.0, 144.0), wake);
    };
    clock->WakeAtNextDeadline(0);
}

}  // namespace vellmoor
