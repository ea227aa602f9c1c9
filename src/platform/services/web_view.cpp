#include "platform/services/web_view.h"

#include <cstring>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtGui/private/qopenglcontext_p.h>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/async/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/scene/stage.h"
#include "platform/services/outside_services.h"
#include "platform/services/page_load_guard.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/error.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

// The page item, from Qt's web view module. The module and the web engine behind it load with the first page, so a game
// that opens none pays nothing for them. Every navigation, a redirect or a frame inside the page included, asks the
// engine's own view inside the item, which is given to `watch` once it exists: one to a host that is not allowed is
// rejected there, before any connection.
constexpr char kPageQml[] = R"(
import QtQuick
import QtWebView

WebView {
    id: page

    property QtObject guard

    function watch(engineView) {
        engineView.navigationRequested.connect(request => {
            if (!guard.allows(request.url)) {
                request.reject()
                guard.refuse(request.url, request.isMainFrame)
            }
        })
    }

    visible: false
    onLoadingChanged: request => guard.loadingChanged(request.url, request.status, request.errorString)
    onLoadProgressChanged: guard.moved()
}
)";

// The zoom factors that the engine accepts.
constexpr qreal kMinZoom = 0.25;
constexpr qreal kMaxZoom = 5;

// The statuses of a load request, in the module's order.
enum LoadStatus { Started, Stopped, Succeeded, Failed };

bool hasEngineStarted = false;

bool IsWebScheme(const QString& scheme) {
    return scheme == "http" || scheme == "https";
}

int DefaultPort(const QString& scheme) {
    return scheme == "http" ? 80 : 443;
}

bool IsOnHostOf(const QUrl& url, const QString& key) {
    const QUrl base = Settings::Url(key);
    if (base.isEmpty() || !base.isValid() || !IsWebScheme(base.scheme()) || base.host().isEmpty()) return false;
    return url.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
           url.port(DefaultPort(url.scheme())) == base.port(DefaultPort(base.scheme()));
}

// What the log says of a page: where it is, not what it asks, since a page's address may carry the player's id.
QString Site(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty()
               ? url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                     .toString()
               : "an address that is no web page";
}

void AddEngineFlag(const QByteArray& flag) {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.split(' ').contains(flag)) return;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags.isEmpty() ? flags : flags + ' ') + flag);
}

// What the web engine's modules say of themselves as they load, in this version of Qt, is no fault of the game's:
// that the engine was not prepared before the application (which would load it with every start), that some of its
// types are not for QML, and that a window system without OpenGL leaves it to draw by the processor.
bool IsEngineNotice(const QString& message) {
    static const QStringList kNotices = {
        "QtWebEngineQuick::initialize() called with QCoreApplication object already created",
        "is neither a QObject, nor default- and copy-constructible. You should not use it as a QML type.",
        "No suitable graphics backend found",
    };
    return std::ranges::any_of(kNotices, [&](const QString& notice) { return message.contains(notice); });
}

// What a page writes to its console, and the engine's own warnings about it, quote the page's address, query and all,
// which may carry the player's id: that stays out of the game's log. The engine's notices of how it starts are no
// fault of the game's.
std::optional<QtMsgType> KindOfEngineMessage(QtMsgType type, const QMessageLogContext& context,
                                             const QString& message) {
    if (context.category && std::strcmp(context.category, "js") == 0) return std::nullopt;
    if (type != QtFatalMsg && IsEngineNotice(message)) return QtInfoMsg;
    return type;
}

// The sandbox is made of namespaces that an unprivileged user may create; root may not run the engine in it at all.
// A copy of the process tries, so that nothing changes in the game's own.
QString WhySandboxCannotWork() {
    if (geteuid() == 0) return "the game runs as root";
    const pid_t child = fork();
    if (child == 0) _exit(unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET) == 0 ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "this system lets no unprivileged user make namespaces";
    }
    return {};
}

// Once, right before the first page: the engine reads its flags when it starts.
void StartEngine() {
    if (std::exchange(hasEngineStarted, true)) return;
    Log::SetQtMessageFilter(KindOfEngineMessage);
    // The engine keeps its pages in a sandbox of their own wherever the system lets it make one.
    if (const QString reason = WhySandboxCannotWork(); !reason.isEmpty()) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        Log::Warning("Web pages: " + reason + ", so the web engine's sandbox is off");
    }
    // The engine could draw into the game's own OpenGL textures only if every OpenGL context of the game were made
    // shareable before the window opens, which costs each start about 40 ms and 2 MB, page or no page. Its pages are
    // drawn by the processor instead, as under software OpenGL they would have to be anyway.
    AddEngineFlag("--disable-gpu");
    AddEngineFlag("--disable-gpu-compositing");
    // What the engine would otherwise make on a thread of its own, where it may not: the context that it expects the
    // application to share. It is made now, on the game's thread, rather than with every start.
    if (!qt_gl_global_share_context()) {
        auto* context = new QOpenGLContext(qApp);
        context->create();
        qt_gl_set_global_share_context(context);
    }
}

// What a page loads itself, asked of the guard on the engine's profile.
bool AllowsPageLoad(const QUrl& url) {
    // What a page makes in its own memory comes from no host.
    if (url.scheme() == "data" || url.scheme() == "blob") return true;
    // A page's sockets are held to the hosts like its requests.
    QUrl asked = url;
    if (url.scheme() == "ws") asked.setScheme("http");
    if (url.scheme() == "wss") asked.setScheme("https");
    if (WebPages::IsAllowed(asked)) return true;
    Log::Warning("Web pages: blocked what a page loads from " + Site(url) + ", which is not on an allowed host");
    return false;
}

// The guard's module lies beside the shipped files: lib/vellmoor next to share/vellmoor.
QString GuardModulePath() {
    return QDir::cleanPath(Application::ShippedFolder() + "/../../lib/vellmoor/" + PageLoadGuard::kModule + ".so");
}

// Holds what the pages of the engine's view load to the allowed hosts. Answers why it cannot, or nothing.
QString GuardPageLoads(QObject& engineView) {
    static PageLoadGuard::Install install = nullptr;
    if (!install) {
        // Never unloaded: the engine keeps asking the guard until the game ends.
        auto* module = new QLibrary(GuardModulePath(), qApp);
        install = reinterpret_cast<PageLoadGuard::Install>(module->resolve(PageLoadGuard::kInstall));
        if (!install) return "the guard of what pages load is missing (" + module->errorString() + ")";
    }
    QString why;
    return install(&engineView, AllowsPageLoad, &why) ? QString() : why;
}

}  // namespace

bool WebPages::IsAllowedOn(const QUrl& url, const QString& hostSetting) {
    if (!url.isValid() || url.isRelative() || !IsWebScheme(url.scheme()) || url.host().isEmpty()) return false;
    return IsOnHostOf(url, hostSetting);
}

bool WebPages::IsAllowed(const QUrl& url) {
    return IsAllowedOn(url, "hosts/survey") || IsAllowedOn(url, "hosts/inbox");
}

// The page's signals, which reach it through QML.
class WebPageGuard : public QObject {
    Q_OBJECT

public:
    explicit WebPageGuard(std::function<void(int, QUrl, QString)> onLoading, std::function<void(QUrl, bool)> onRefused)
        : onLoading_(std::move(onLoading)), onRefused_(std::move(onRefused)) {}

    Q_INVOKABLE bool allows(const QUrl& url) const { return WebPages::IsAllowed(url); }
    Q_INVOKABLE void refuse(const QUrl& url, bool isMainFrame) { onRefused_(url, isMainFrame); }
    Q_INVOKABLE void loadingChanged(const QUrl& url, int status, const QString& error) {
        onLoading_(status, url, error);
    }
    Q_INVOKABLE void moved() { PendingIo::Moved(); }

private:
    std::function<void(int, QUrl, QString)> onLoading_;
    std::function<void(QUrl, bool)> onRefused_;
};

struct WebView::State : std::enable_shared_from_this<State> {
    Callbacks callbacks;
    QPointer<QQuickItem> parent;
    QPointer<QQuickItem> page;
    // The engine's own view inside the page item, which lays the page out and draws it.
    QPointer<QQuickItem> engineView;
    // Belongs to the page, which goes at the end of the frame and may report what it was doing until then.
    QPointer<WebPageGuard> guard;
    Lifetime life;
    bool isWatched = false;
    // Until the next address: the engine's word on a page that was refused adds nothing.
    bool isRefused = false;
    // A page of an allowed host is on show.
    bool hasLoaded = false;
    int margins[4] = {0, 0, 0, 0};
    bool isWanted = false;
    // While a page is on its way.
    std::optional<PendingIo> loading;

    ~State() {
        if (page) {
            // Nothing that the engine still says of the page reaches anyone.
            page->blockSignals(true);
            page->setVisible(false);
            page->setParentItem(nullptr);
            page->deleteLater();
        }
    }

    // The engine's items stand over the window's content rather than among the game's own, which walks its items and
    // could not tell what these are: they lie above the stage, at the place of the parent, and follow it every frame.
    void Place() {
        if (!page) return;
        if (!parent) return page->setVisible(false);
        const qreal canvasPixel = Stage::Root()->mapRectToScene(QRectF(0, 0, 1, 1)).width();
        const QRectF area = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
        const auto [left, top, right, bottom] = margins;
        page->setPosition(area.topLeft() + QPointF(left, top) * canvasPixel);
        page->setSize({std::max<qreal>(0, area.width() - (left + right) * canvasPixel),
                       std::max<qreal>(0, area.height() - (top + bottom) * canvasPixel)});
        page->setVisible(isWanted && parent->isVisible() && !IsCovered());
        FollowScale();
    }

    // The engine lays a page out in the window's pixels, and the game in its canvas's, which the window scales: the
    // page is zoomed by as much, so that its text stands as large as the game's beside it at any window size. The
    // parent's own scale counts too, the way it does for the game's items inside it. The engine may forget the zoom
    // on a new address, so it is checked every frame.
    // A page that has just loaded is given its zoom again even where the view still reports it: the engine may have
    // laid the new page out at its own zoom while the view's property kept the old value.
    void FollowScale(bool isNewPage = false) {
        if (!engineView || !parent) return;
        const qreal shown = parent->mapRectToScene(QRectF(0, 0, 1, 1)).width();
        const qreal zoom = std::clamp(shown, kMinZoom, kMaxZoom);
        const bool isKept = std::abs(engineView->property("zoomFactor").toReal() - zoom) <= 0.001;
        if (isKept && isNewPage) {
            engineView->setProperty("zoomFactor", zoom == kMaxZoom ? zoom - 0.01 : zoom + 0.01);
        }
        if (!isKept || isNewPage) engineView->setProperty("zoomFactor", zoom);
    }

    // Whether a scene in front of the parent's own, such as a popup opened over it, would be hidden by the page.
    bool IsCovered() const {
        const QQuickItem* scene = parent;
        while (scene->parentItem() && scene->parentItem() != Stage::Root()) scene = scene->parentItem();
        bool isInFront = false;
        for (const Ref<QQuickItem>& root : Scenes::Roots()) {
            if (root.get() == scene) {
                isInFront = true;
            } else if (root->isVisible() && (root->z() > scene->z() || (isInFront && root->z() == scene->z()))) {
                return true;
            }
        }
        return false;
    }

    void Fail(const QString& message) {
        loading.reset();
        hasLoaded = false;
        PendingIo::Moved();
        if (callbacks.onError) callbacks.onError(message);
    }

    static void LogRefusal(const QUrl& url) {
        Log::Warning("Web pages: refused " + Site(url) + ", which is not on an allowed host");
    }

    // The page that was asked for is not shown: it, or a redirect on its way, is on a host that is not allowed.
    void Refuse(const QUrl& url) {
        if (std::exchange(isRefused, true)) return;
        LogRefusal(url);
        hasLoaded = false;
        if (page) QMetaObject::invokeMethod(page, "stop");
        Fail("Refused " + Site(url) + (url.host().isEmpty() ? "" : ": not an allowed host"));
    }

    // The engine asked first and was told no. A page on show stays, and so does the page around a frame: only the way
    // off it was barred.
    void OnNavigationRefused(const QUrl& url, bool isMainFrame) {
        if (!isMainFrame || hasLoaded) return LogRefusal(url);
        Refuse(url);
    }

    // The engine's own view exists once the item has been given its first address. Its navigations are asked of the
    // guard in QML, and what its pages load of the guard on its profile.
    void Watch() {
        if (isWatched || !page) return;
        for (QQuickItem* child : page->childItems()) {
            if (child->metaObject()->indexOfSignal("navigationRequested(QWebEngineNavigationRequest*)") < 0) continue;
            if (const QString why = GuardPageLoads(*child); !why.isEmpty()) {
                return Log::Warning("Web pages: " + why + ", so no page opens");
            }
            QMetaObject::invokeMethod(page, "watch", Q_ARG(QVariant, QVariant::fromValue<QObject*>(child)));
            isWatched = true;
            engineView = child;
            FollowScale();
        }
        if (!isWatched) Log::Warning("Web pages: the engine's view cannot be watched, so no page opens");
    }

    void OnLoading(int status, const QUrl& url, const QString& error) {
        PendingIo::Moved();
        if (isRefused) return;
        if (!WebPages::IsAllowed(url)) {
            // A navigation that the engine's view refused ends as stopped or failed, and the page before it stays. One
            // that arrived all the same, without asking, is taken off.
            if (status == Succeeded) Refuse(url);
            return;
        }
        switch (status) {
            case Started:
                if (!loading) loading.emplace();
                if (callbacks.onStarted) callbacks.onStarted(url.toString());
                break;
            case Succeeded:
                loading.reset();
                hasLoaded = true;
                FollowScale(true);
                if (callbacks.onLoaded) callbacks.onLoaded(url.toString());
                break;
            case Failed:
                Fail(error.isEmpty() ? "The page could not be loaded" : error);
                break;
            default:
                loading.reset();
        }
    }
};

WebView::WebView(std::shared_ptr<State> state) : state_(std::move(state)) {}

WebView::~WebView() = default;

std::unique_ptr<WebView> WebView::Create(QQuickItem& parent, Callbacks callbacks) {
    StartEngine();
    auto state = std::make_shared<State>();
    state->callbacks = std::move(callbacks);
    state->parent = &parent;
    const std::weak_ptr<State> weak = state;
    const auto alive = [weak](auto action) {
        return [weak, action](auto... args) {
            if (const auto state = weak.lock()) action(*state, args...);
        };
    };
    auto guard = std::make_unique<WebPageGuard>(
        alive([](State& s, int status, QUrl url, QString error) { s.OnLoading(status, url, error); }),
        alive([](State& s, QUrl url, bool isMainFrame) { s.OnNavigationRefused(url, isMainFrame); }));

    static QQmlComponent* component = [] {
        auto* made = new QQmlComponent(&Stage::Qml(), &Stage::Qml());
        made->setData(kPageQml, QUrl("qrc:/WebPage.qml"));
        return made;
    }();
    // Without Qt's web view module the page cannot compile; say so rather than ask Qt to make it.
    if (component->isError()) throw Error("The web view could not be made: " + component->errorString().trimmed());
    QObject* object = component->beginCreate(qmlContext(&parent) ? qmlContext(&parent) : Stage::Qml().rootContext());
    auto* page = qobject_cast<QQuickItem*>(object);
    if (!page) {
        delete object;
        throw Error("The web view could not be made: " + component->errorString());
    }
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    guard->setParent(page);
    state->guard = guard.release();
    page->setProperty("guard", QVariant::fromValue<QObject*>(state->guard.data()));
    // The window takes a page that is still open when the game quits along with it.
    page->setParent(Stage::Window().contentItem());
    page->setParentItem(Stage::Window().contentItem());
    component->completeCreate();
    state->page = page;
    state->Place();
    // After the stage has settled the frame's layout.
    FrameLoop::EveryFrame(Phase::Destruction, state->life, [weak] {
        if (const auto s = weak.lock()) s->Place();
    });
    return std::unique_ptr<WebView>(new WebView(std::move(state)));
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    state_->margins[0] = left;
    state_->margins[1] = top;
    state_->margins[2] = right;
    state_->margins[3] = bottom;
    state_->Place();
}

void WebView::SetVisible(bool visible) {
    state_->isWanted = visible;
    state_->Place();
}

void WebView::LoadUrl(const QString& address) {
    const QUrl url(address);
    state_->isRefused = false;
    state_->hasLoaded = false;
    if (!WebPages::IsAllowed(url)) return state_->Refuse(url);
    if (OutsideServices::Mode(OutsideService::Network) == ServiceMode::Offline) {
        return state_->Fail("The device is offline");
    }
    state_->loading.emplace();
    state_->page->setProperty("url", url);
    state_->Watch();
    // Without the engine's view to ask before each navigation, nothing would hold the page to its hosts: none opens.
    if (!state_->isWatched) {
        state_->isRefused = true;
        QMetaObject::invokeMethod(state_->page, "stop");
        state_->Fail("The page cannot be held to its hosts");
    }
}

const QQuickItem& WebView::Item() const {
    return *state_->page;
}

bool WebView::HasEngineStarted() {
    return hasEngineStarted;
}

}  // namespace vellmoor

#include "web_view.moc"
