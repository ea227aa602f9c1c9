#include "support/harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <qpa/qplatformwindow.h>
#include <QAnimationDriver>
#include <QGuiApplication>

#include "content/localization/languages_map.h"
#include "core/time/epoch.h"
#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "platform/records/sql_connection.h"
#include "platform/scene/stage.h"
#include "platform/services/device.h"
#include "platform/system/diagnostics.h"

namespace vellmoor {
namespace {

constexpr std::size_t kRememberedLogLines = 5000;

Task<> AsTask(Routine routine) {
    co_await std::move(routine);
}

}  // namespace

// Makes QML's own animations follow the stepped clock.
class Harness::AnimationClock : public QAnimationDriver {
public:
    qint64 elapsed() const override { return std::llround((Time::RealNow() - startedAt_) * 1000); }

protected:
    void start() override {
        startedAt_ = Time::RealNow();
        QAnimationDriver::start();
    }

private:
    double startedAt_ = 0;
};

Harness::Harness(const HarnessOptions& options) {
    if (!options.isOnScreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QT_NO_GLIB", "1");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratchFolder_.path()));
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    tzset();
    Engine::Prepare();
    Device::Isolate({.keepsSound = options.opensSoundDevice});
    QLocale::setDefault(QLocale(options.language));

    static int argc = 1;
    static char* argv[] = {program_invocation_name, nullptr};
    application_ = std::make_unique<QGuiApplication>(argc, argv);
    animationClock_ = std::make_unique<AnimationClock>();
    animationClock_->install();

    Log::OnMessage().Subscribe(life_, [this](LogLevel level, const QString& message) { Remember(level, message); });
    // What the localization library finds missing reaches no log in the game; here it counts as an error, so that a
    // text that content lacks fails the test that shows it.
    LogCentral::Listener = [this](const QString& message) { Remember(LogLevel::Error, message); };
    // A device language without texts of its own is an ordinary case, which the game reads in English.
    IgnoreErrors("^There are no languages available. Using default.$");
    // The campaign screen says as an error whether start-up had finished when it was made: the game's own line.
    IgnoreErrors(kStartupStateLine);
    SqlConnection::WaitsForDisk = false;
    Time::SetWallClock(options.now);
    // The testers' offset of the game clock lives as long as the process: one test's move must not shift the next's
    // clock when several run in one process.
    Epoch::SetDebug(false);
    Epoch::SetDebugOffset(0);
    const QString folder = options.dataFolder.isEmpty() ? scratchFolder_.filePath("data") : options.dataFolder;
    engine_ = std::make_unique<Engine>(EngineOptions{.dataFolder = folder, .seed = options.seed});
    Stage::Window().resize(options.window);
    if (options.isOnScreen) Stage::Window().show();
    if (options.isOnScreen) drawsEveryFrames_ = options.drawsEveryFrames;
}

Harness::~Harness() {
    Shutdown();
    LogCentral::Listener = nullptr;
}

void Harness::Remember(LogLevel level, const QString& message) {
    if (level == LogLevel::Error) errors_ << message;
    log_.push_back(message);
    if (log_.size() > kRememberedLogLines) log_.pop_front();
}

void Harness::Shutdown() {
    engine_.reset();
}

QQuickItem* Harness::Root() {
    return Stage::Root();
}

void Harness::Step(int frames) {
    for (; frames > 0; --frames) {
        FrameLoop::Step(kFrameSeconds);
        if (animationClock_->isRunning()) animationClock_->advance();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (drawsEveryFrames_ > 0 && ++steppedFrames_ % drawsEveryFrames_ == 0) DrawIfAsked();
        if (PendingIo::Any()) {
            WaitForIo();
        } else {
            quietIo_.invalidate();
        }
    }
}

// A drawing that nothing asked for is not shown, and the software renderer does not wait for one that is not shown
// before it takes on the next: a run of them piles up its work, with the textures that it draws from, for good. The
// game draws only what has been asked for; so does stepped play. The request is answered as its own timer would answer
// it, which lets the next one through. Nothing asks for a drawing of a window that is not shown yet: the render loop
// draws it as it is shown.
void Harness::DrawIfAsked() {
    QQuickWindow& window = Stage::Window();
    // The display says when the window may be drawn; stepped play reads none of its events otherwise.
    const QDeadlineTimer patience(static_cast<qint64>(kIoPatienceSeconds * 1000));
    while (!window.isExposed() && !patience.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    if (!window.isExposed()) throw Error("The display did not show the game's window");
    // The window's render loop runs on this thread: the request polishes, synchronises and draws at once.
    QPlatformWindow* platform = window.handle();
    if (platform != nullptr && platform->hasPendingUpdateRequest()) platform->deliverUpdateRequest();
}

// Gives the outside world at least one frame of true time, so time-outs pass no sooner than they would for a player.
// Beyond that it waits until the answer has come or moved, however busy the machine is, so that it comes on the same
// frame in every run. One that stays quiet for kIoPatienceSeconds is stalled, as a server can be, and from then on gets
// one frame of true time a frame, until it moves again.
void Harness::WaitForIo() {
    const int moves = PendingIo::Moves();
    if (!quietIo_.isValid()) quietIo_.start();
    const auto hasBeenQuiet = [this] { return quietIo_.elapsed() > kIoPatienceSeconds * 1000; };
    const bool isStalled = hasBeenQuiet();
    const QDeadlineTimer frame(static_cast<int>(kFrameSeconds * 1000), Qt::PreciseTimer);
    bool hasMoved = false;
    while (true) {
        QCoreApplication::processEvents();
        if (!PendingIo::Any()) return quietIo_.invalidate();
        if (!hasMoved && PendingIo::Moves() != moves) {
            hasMoved = true;
            quietIo_.start();
        }
        if (frame.hasExpired() && (hasMoved || isStalled || hasBeenQuiet())) return;
        QThread::usleep(200);
    }
}

void Harness::Advance(double seconds) {
    Step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
}

std::vector<FrameTiming> Harness::RunOnRealClock(double seconds) {
    if (!Stage::Window().isVisible()) throw Error("Only a game on screen plays on the real clock");
    const Lifetime running;
    FrameLoop::EveryFrame(Phase::Animation, running, [this] {
        if (animationClock_->isRunning()) animationClock_->advance();
    });
    std::vector<FrameTiming> frames;
    engine_->RunWhile([&](const FrameTiming& frame) {
        frames.push_back(frame);
        return frame.startedAt < seconds;
    });
    return frames;
}

void Harness::RunUntil(const std::function<bool()>& condition, const QString& what, double seconds) {
    const double deadline = Time::RealNow() + seconds;
    while (!condition()) {
        if (Time::RealNow() > deadline) {
            throw Error(QString("Waited %1 s for %2.\n%3").arg(QString::number(seconds), what, DescribeState()));
        }
        Step();
    }
}

void Harness::Await(Routine routine) {
    const Task<> task = AsTask(std::move(routine));
    RunUntil([&] { return task.IsCompleted(); }, "a routine");
    if (!task.IsStopped()) task.Result();
}

QQmlComponent* Harness::Compile(const QString& qml) {
    auto* component = new QQmlComponent(&Stage::Qml(), &Stage::Qml());
    component->setData("import QtQuick\nimport Vellmoor\n" + qml.toUtf8(), QUrl("qrc:/Inline.qml"));
    return component;
}

QImage Harness::Screenshot() {
    Stage::UpdateLayout();
    // The sides of a wide window show a copy of the screen. Without a display nothing tells the copy that the screen
    // has changed, and a drawing takes it from the drawing before.
    if (Stage::Window().size() != QSize(Stage::kWidth, Stage::kHeight)) {
        for (QQuickItem* item : Stage::Window().contentItem()->findChildren<QQuickItem*>()) {
            if (item->inherits("QQuickShaderEffectSource")) QMetaObject::invokeMethod(item, "scheduleUpdate");
        }
        Stage::Window().grabWindow();
    }
    return Stage::Window().grabWindow();
}

QStringList Harness::UnexpectedErrors() const {
    QStringList errors = errors_;
    for (const QRegularExpression& pattern : ignoredErrors_) {
        errors.removeIf([&](const QString& error) { return error.contains(pattern); });
    }
    return errors;
}

void Harness::ExpectError(const QString& pattern) {
    expectedErrors_.emplace_back(pattern);
    IgnoreErrors(pattern);
}

void Harness::IgnoreErrors(const QString& pattern) {
    ignoredErrors_.emplace_back(pattern);
}

QStringList Harness::MissingErrors() const {
    QStringList missing;
    for (const QRegularExpression& pattern : expectedErrors_) {
        if (errors_.filter(pattern).isEmpty()) missing << pattern.pattern();
    }
    return missing;
}

QStringList Harness::Logged(const QString& text) const {
    return QStringList(log_.begin(), log_.end()).filter(text);
}

QString Harness::DescribeState() const {
    QStringList tappable;
    for (const QQuickItem* item : Tappables()) tappable << NameOf(item);
    return QString("State: %1\nTappable: %2\nCoroutines:\n  %3")
        .arg(JsonText(Diagnostics::ReadAll()), tappable.join(", "),
             Job::Unfinished().join("\n  ").remove("vellmoor::"));
}

int RunInNewProcess(const std::function<int()>& body) {
    if (qApp) throw Error("A new process cannot be forked once the engine has started");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int code = 1;
        Guarded([&] { code = body(); });
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw Error("Cannot run a new process");
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace vellmoor
