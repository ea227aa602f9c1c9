#pragma once

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/engine.h"
#include "platform/scene/view.h"
#include "platform/system/log.h"

class QGuiApplication;

namespace vellmoor {

struct HarnessOptions {
    // Empty for a fresh temporary folder.
    QString dataFolder;
    qint64 seed = 1;
    // The wall clock at the start.
    QDateTime now = QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);
    // The device's language.
    QString language = "en";
    // Shows the window on the display and draws it as the game does, for measurements. Play is still stepped by hand
    // until RunOnRealClock.
    bool isOnScreen = false;
    // On screen, every that many stepped frames draws the window if something on it has asked for a drawing, as the
    // game draws a frame (0: never), so that what drawing makes and holds, the renderer's textures and the pictures
    // that items ask for as they are drawn, is there in stepped play too, as it is for a player.
    int drawsEveryFrames = 0;
    // Opens the sound device as the game does, where there is one; otherwise the game plays without one.
    bool opensSoundDevice = false;
    // The window's size in screen pixels; the game's canvas is scaled to fit it.
    QSize window = {540, 960};
};

// The real engine in a hidden window, stepped by hand at 60 frames a second, and a player's hand to work it with.
// Whatever does not happen in time is thrown as an Error that says what was held and what was running.
class Harness {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kPatienceSeconds = 60;
    // True seconds in which an outside answer that has not moved counts as on its way rather than stalled.
    static constexpr double kIoPatienceSeconds = 5;

    explicit Harness(const HarnessOptions& options = {});
    virtual ~Harness();

    void Step(int frames = 1);
    // Steps through that much real time.
    void Advance(double seconds);
    void RunUntil(const std::function<bool()>& condition, const QString& what = "a condition",
                  double seconds = kPatienceSeconds);
    // Plays on the real clock, as the game does, for that many real seconds, and says how each frame went. Only on
    // screen.
    std::vector<FrameTiming> RunOnRealClock(double seconds);

    // Steps until the task has ended, and gives its value or throws its failure.
    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsCompleted(); }, "a task");
        return task.Result();
    }
    void Await(Routine routine);

    // Loads a piece of QML onto the stage. QtQuick and Vellmoor are imported.
    template <class T = QQuickItem>
    Ref<T> LoadQml(const QString& qml) {
        return Instantiate<T>(Compile(qml), Root());
    }

    // An item's name is its objectName or else its id in QML. "shop/buy" is a "buy" somewhere under a "shop", and a
    // scene's or view's type name serves as well. Gives the frontmost visible match, or null.
    QQuickItem* Find(const QString& name) const;
    template <class T>
    T* Find(const QString& name) const {
        return qobject_cast<T*>(Find(name));
    }
    // Every visible item of a class, back to front.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (QQuickItem* item : VisibleItems()) {
            if (T* match = qobject_cast<T*>(item)) found.push_back(match);
        }
        return found;
    }
    std::vector<QQuickItem*> VisibleItems() const;
    static QString NameOf(const QQuickItem* item);

    // A point on the stage at which a press would reach the item or one of its children and do something.
    std::optional<QPointF> ReachablePoint(QQuickItem* item) const;
    bool CanTap(const QString& name) const;
    // What a player could tap now; a development build's testers' overlay is left out.
    std::vector<QQuickItem*> Tappables() const;
    static constexpr auto kTestersOverlay = "testersOverlay";
    static bool IsTestersTool(const QQuickItem* item);

    // These wait until the item can be reached, as a player would. Points are stage coordinates: (0, 0) is top left.
    void Tap(const QString& name);
    void Tap(QQuickItem* item);
    void Drag(const QString& name, QPointF to);
    void Drag(QQuickItem* item, QPointF to);

    void TapAt(QPointF point);
    void DragFrom(QPointF from, QPointF to);
    void Press(QPointF point);
    void MoveTo(QPointF point);
    void Release(QPointF point);
    void Wheel(QPointF point, int notches);
    void Back();

    // Puts every downloadable archive (the witch, the later worlds) on the device, as for a player who has them all.
    // Call it before the game starts.
    static void InstallDownloads();

    QImage Screenshot();

    // The error line that the campaign screen writes as it is made and first shown, which every run may have.
    static constexpr auto kStartupStateLine = R"(^\[UI\]isInitialized: (True|False)$)";

    // Errors in the log, QML warnings among them, that no ExpectError has claimed.
    QStringList UnexpectedErrors() const;
    // Says, before or after the fact, that errors matching the pattern belong to this run. A test fails without one.
    void ExpectError(const QString& pattern);
    // The same for errors that need not occur.
    void IgnoreErrors(const QString& pattern);
    QStringList MissingErrors() const;
    // Every line logged so far, of any level, that contains the text.
    QStringList Logged(const QString& text) const;

    // The touch keys, locks and coroutines of this moment.
    QString DescribeState() const;

    // Quits as the game does when its window is closed. The destructor does it otherwise.
    void Shutdown();

private:
    class AnimationClock;

    static QQuickItem* Root();
    QQmlComponent* Compile(const QString& qml);
    std::vector<QQuickItem*> Matches(const QString& name) const;
    QPointF AwaitReachable(const std::function<std::vector<QQuickItem*>()>& candidates, const QString& name);
    void SendMouse(QEvent::Type type, QPointF point);
    // Draws the window if something on it has asked for a drawing since the last, as the game's frames do.
    void DrawIfAsked();
    void WaitForIo();
    void Remember(LogLevel level, const QString& message);

    QTemporaryDir scratchFolder_;
    // How long the outside world has been quiet while an answer was pending.
    QElapsedTimer quietIo_;
    std::unique_ptr<QGuiApplication> application_;
    std::unique_ptr<AnimationClock> animationClock_;
    std::unique_ptr<Engine> engine_;
    std::deque<QString> log_;
    QStringList errors_;
    std::vector<QRegularExpression> expectedErrors_;
    std::vector<QRegularExpression> ignoredErrors_;
    bool isPointerDown_ = false;
    int drawsEveryFrames_ = 0;
    std::int64_t steppedFrames_ = 0;
    Lifetime life_;
};

// Runs `body` in a copy of this process, which must not have started the engine, and gives its exit code.
int RunInNewProcess(const std::function<int()>& body);

}  // namespace vellmoor
