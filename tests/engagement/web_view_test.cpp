#include "platform/services/web_view.h"
#include <unistd.h>

#include <QThread>

#include "engagement/webview/web_view_controller.h"
#include "platform/async/frame_loop.h"
#include "platform/scene/stage.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/error.h"
#include "platform/system/log.h"
#include "support/web_page_server.h"
#include "ui/flow_test.h"

namespace vellmoor {

// A feature's controller, as the survey's and the inbox's are: it opens the page it is given and counts its closes.
class TestPageController : public WebViewController {
    Q_OBJECT

public:
    QString url;
    int closes = 0;
    bool failsOnClose = false;
    bool hangsOnClose = false;

protected:
    QString LoggerTag() const override { return "Pages"; }
    QString GetUrl() override { return url; }
    Task<> OnClose() override {
        ++closes;
        if (failsOnClose) throw Error("The page's record could not be read");
        // As a save that does not answer.
        if (hangsOnClose) co_await RealSeconds(600);
    }
};

REGISTER_QML_TYPES(TestPageController);

namespace {

constexpr char kPopup[] = R"(
TestPageController {
    webViewWrapper: frame
    WebViewPopupFrame { id: frame; title: "News" }
}
)";

enum class CloseBy { Button, BackKey };

// Writes more than the log's file holds, as a long session does, so that the file rolls over.
bool RollTheLogOver() {
    const QString line(1024, '.');
    for (int lines = 0; lines < 2048 && !QFile::exists(Application::LogPath() + ".old"); ++lines) Log::Info(line);
    return QFile::exists(Application::LogPath() + ".old");
}

class WebPage : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        AddScreen("PagePopup", "EmptyTransition", true);
        flow->OnPopupPop.Subscribe(life, [this] { ++pops; });
    }

    void AllowServer() { Settings::Set("hosts/inbox", server.Host()); }

    // The popup with the page, as a feature pushes it.
    TestPageController& Open(const QString& url, const std::function<void(TestPageController&)>& prepare = {}) {
        TestPageController* opened = nullptr;
        Await(flow->PushPopup("PagePopup", [&](QQuickItem& root) {
            const auto controller = LoadQml<TestPageController>(kPopup);
            controller->setParentItem(&root);
            controller->url = url;
            if (prepare) prepare(*controller);
            opened = controller.get();
        }));
        Settle();
        return *opened;
    }

    WebViewWrapper& Wrapper(TestPageController& controller) { return *controller.webViewWrapper; }

    void Close(CloseBy way) {
        if (way == CloseBy::Button) {
            Tap("webViewCloseButton");
        } else {
            Back();
        }
        RunUntil([this] { return !flow->IsPopupOpen("PagePopup"); }, "the page to close");
        Settle();
    }

    int LoadedLines() const { return static_cast<int>(Logged("[Pages]URL Loaded").size()); }

    WebPageServer server;
    int pops = 0;
};

TEST_F(WebPage, APageOfAnAllowedHostLoadsAndEitherWayOfClosingRunsTheBookkeepingOnceAndPopsOnce) {
    // Reaching the game opened no page, so nothing of the web engine was started.
    EXPECT_FALSE(WebView::HasEngineStarted());
    AllowServer();
    for (const CloseBy way : {CloseBy::Button, CloseBy::BackKey}) {
        SCOPED_TRACE(way == CloseBy::Button ? "button" : "back key");
        // What the page writes stays out of the log after its file has rolled over too.
        if (way == CloseBy::BackKey) ASSERT_TRUE(RollTheLogOver());
        const int loaded = LoadedLines();
        const int popsBefore = pops;
        // The page writes its address, with the player's id in it, to its console.
        TestPageController& controller = Open(server.Url("/page.html?player=p-4711"));
        RunUntil([&] { return LoadedLines() == loaded + 1; }, "the page to load");
        EXPECT_TRUE(Wrapper(controller).Page()->Item().isVisible());
        EXPECT_TRUE(WebView::HasEngineStarted());

        const auto counted = controller.KeepAlive();
        Close(way);
        EXPECT_EQ(controller.closes, 1);
        EXPECT_EQ(pops, popsBefore + 1);
        // The back key belongs to the screen again: it asks whether to quit, and nothing of the page runs twice.
        ExpectIdle();
        EXPECT_EQ(controller.closes, 1);
    }
    EXPECT_EQ(server.Requests().filter("/page.html").size(), 2);
    EXPECT_THAT(Logged("p-4711"), testing::IsEmpty());
    // The engine's sandbox stays on unless the system cannot give it one, as for root, and the log says so once.
    const QStringList sandboxOff = Logged("the web engine's sandbox is off");
    if (geteuid() == 0) {
        EXPECT_THAT(sandboxOff.filter("the game runs as root"), testing::SizeIs(1));
    }
    EXPECT_THAT(sandboxOff, testing::SizeIs(testing::Le(1)));
}

TEST_F(WebPage, APageThatFailsStallsRedirectsAwayOrIsMissingStillClosesWithItsBookkeeping) {
    AllowServer();
    struct Case {
        const char* path;
        // What the controller logs of it before it is closed.
        const char* line;
        const char* status;
        // Navigations to the other host that were refused.
        int refusals = 0;
    };
    const QString refusal = "Web pages: refused http://127.0.0.2";
    const Case cases[] = {
        Case{"/dropped.html", "[Pages]URL ERROR", "webview.failed"},
        Case{"/away.html", "[Pages]URL ERROR Refused http://127.0.0.2", "webview.failed", 1},
        // A page on show stays when a frame in it, or the page itself, would take the player elsewhere.
        Case{"/leaving.html", "[Pages]URL Loaded", "webview.loading", 2},
        // The engine counts an answer of 404 as a page that failed.
        Case{"/missing.html", "[Pages]URL ERROR No webpage was found", "webview.failed"},
        Case{"/slow.html", nullptr, "webview.loading"},
    };
    // Closed once the page has settled, and again the moment it has answered, while the engine may still be
    // reporting on it.
    for (const bool settles : {true, false})
        for (const Case& page : cases) {
            SCOPED_TRACE(page.path + std::string(settles ? "" : ", closed at once"));
            const int before = page.line ? static_cast<int>(Logged(page.line).size()) : 0;
            const int refusalsBefore = static_cast<int>(Logged(refusal).size());
            bool hasStarted = false;
            TestPageController& controller = Open(server.Url(page.path), [&](TestPageController& opened) {
                opened.webViewWrapper->OnUrlStarted.Subscribe(life, [&] { hasStarted = true; });
            });
            if (page.line) {
                RunUntil([&] { return Logged(page.line).size() > before; }, page.line);
            } else {
                const int loaded = LoadedLines();
                RunUntil([&] { return hasStarted; }, "the page to start loading");
                Advance(1);
                EXPECT_EQ(LoadedLines(), loaded);
            }
            const auto counted = controller.KeepAlive();
            if (!settles) {
                Close(CloseBy::Button);
                EXPECT_EQ(controller.closes, 1);
                continue;
            }
            // A page that has loaded runs its script on the engine's own time, which stepped frames do not give it.
            RunUntil(
                [&] {
                    QCoreApplication::processEvents();
                    QThread::msleep(2);
                    return Logged(refusal).size() >= refusalsBefore + page.refusals;
                },
                "the refusals");
            Advance(0.5);
            EXPECT_EQ(Logged(refusal).size(), refusalsBefore + page.refusals);
            EXPECT_EQ(Wrapper(controller).statusLabel->Key(), page.status);
            // A page that could not be opened makes room for the game's word on it.
            EXPECT_EQ(Wrapper(controller).Page()->Item().isVisible(), QString(page.status) == "webview.loading");
            Close(CloseBy::Button);
            EXPECT_EQ(controller.closes, 1);
        }
    ExpectError("\\[Pages\\]URL ERROR");
    EXPECT_EQ(pops, 10);
    // The redirect was refused before anything reached the other host.
    EXPECT_THAT(server.OtherHostRequests(), testing::IsEmpty());
    ExpectIdle();
}

TEST_F(WebPage, OnlyWebPagesOnTheHostAndPortOfASettingAreAllowed) {
    struct Case {
        const char* url;
        bool isAllowed;
    };
    const auto check = [](const std::vector<Case>& cases) {
        for (const Case& page : cases) EXPECT_EQ(WebPages::IsAllowed(QUrl(page.url)), page.isAllowed) << page.url;
    };
    // As shipped, nothing.
    check({{"http://127.0.0.1:8123/survey", false}, {"https://news.example/", false}});

    Settings::Set("hosts/survey", "http://127.0.0.1:8123");
    Settings::Set("hosts/inbox", "news.example");
    check({
        {"http://127.0.0.1:8123/survey?id=7", true},
        {"http://127.0.0.1:8124/survey", false},
        {"http://127.0.0.1/survey", false},
        {"https://news.example/inbox", true},
        {"https://NEWS.example:443/inbox", true},
        {"http://news.example/inbox", false},
        {"https://news.example:8443/inbox", false},
        {"https://news.example.elsewhere.example/", false},
        {"https://news.example@elsewhere.example/", false},
        {"https://elsewhere.example/?next=https://news.example/", false},
        {"ftp://news.example/inbox", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"news.example/inbox", false},
        {"", false},
    });

    // A popup asked to open any other address loads nothing, says so, and closes as always.
    for (const QString& url : {server.Url("/page.html"), QString("file:///etc/passwd"), QString("not a url")}) {
        SCOPED_TRACE(url.toStdString());
        TestPageController& controller = Open(url);
        EXPECT_EQ(Wrapper(controller).statusLabel->Key(), "webview.failed");
        const auto counted = controller.KeepAlive();
        Close(CloseBy::BackKey);
        EXPECT_EQ(controller.closes, 1);
    }
    ExpectError("\\[Pages\\]URL ERROR Refused");
    EXPECT_THAT(Logged("refused"), testing::SizeIs(3));
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(WebPage, WhatAPageLoadsItselfComesOnlyFromTheAllowedHosts) {
    AllowServer();
    TestPageController& controller = Open(server.Url("/loads.html"));
    // The page's script runs on the engine's own time, which stepped frames do not give it.
    RunUntil(
        [&] {
            QCoreApplication::processEvents();
            QThread::msleep(2);
            return server.Requests().contains("/done.png");
        },
        "the page's own loads");
    EXPECT_TRUE(Wrapper(controller).Page()->Item().isVisible());
    EXPECT_THAT(server.Requests(), testing::IsSupersetOf({"/loads.html", "/own.png"}));
    // The picture, the script and the request of the other host were stopped before they reached it.
    EXPECT_THAT(server.OtherHostRequests(), testing::IsEmpty());
    EXPECT_THAT(Logged("Web pages: blocked what a page loads from http://127.0.0.2"), testing::SizeIs(3));
    const auto counted = controller.KeepAlive();
    Close(CloseBy::Button);
    EXPECT_EQ(controller.closes, 1);
}

TEST_F(WebPage, AFailingBookkeepingIsLoggedAndThePopupStillGoesOnce) {
    AllowServer();
    for (const CloseBy way : {CloseBy::Button, CloseBy::BackKey}) {
        SCOPED_TRACE(way == CloseBy::Button ? "button" : "back key");
        // What the page writes stays out of the log after its file has rolled over too.
        if (way == CloseBy::BackKey) ASSERT_TRUE(RollTheLogOver());
        const int popsBefore = pops;
        TestPageController& controller =
            Open(server.Url("/page.html"), [](TestPageController& page) { page.failsOnClose = true; });
        const auto counted = controller.KeepAlive();
        Close(way);
        EXPECT_EQ(controller.closes, 1);
        EXPECT_EQ(pops, popsBefore + 1);
        ExpectIdle();
    }
    ExpectError("The page's record could not be read");
    EXPECT_THAT(Logged("The page's record could not be read"), testing::SizeIs(2));
}

// Bookkeeping that never ends holds the popup only so long: by then the back key and the close button are gone.
TEST_F(WebPage, BookkeepingThatHangsLetsThePopupGoAfterTenSeconds) {
    AllowServer();
    const int popsBefore = pops;
    TestPageController& controller =
        Open(server.Url("/page.html"), [](TestPageController& page) { page.hangsOnClose = true; });
    const auto counted = controller.KeepAlive();
    Tap("webViewCloseButton");
    Advance(9);
    EXPECT_EQ(pops, popsBefore);
    RunUntil([&] { return pops == popsBefore + 1; }, "the popup to go");
    EXPECT_EQ(controller.closes, 1);
    ExpectError("The page's bookkeeping did not end in time");
    ExpectIdle();
}

TEST_F(WebPage, AControllerDisabledAndEnabledAgainListensToEachEventOnceAndItsPageHidesMeanwhile) {
    AllowServer();
    TestPageController& controller = Open(server.Url("/page.html"));
    RunUntil([&] { return LoadedLines() == 1; }, "the page to load");
    WebViewWrapper& wrapper = Wrapper(controller);
    for (int round = 0; round < 2; ++round) {
        controller.setVisible(false);
        Step();
        EXPECT_FALSE(wrapper.Page()->Item().isVisible());
        wrapper.OnUrlLoaded("while hidden");
        controller.setVisible(true);
        Step();
        EXPECT_TRUE(wrapper.Page()->Item().isVisible());
    }
    // The page hides while a popup lies over it.
    AddScreen("OverPage", "EmptyTransition", true);
    Await(flow->PushPopup("OverPage"));
    Step();
    EXPECT_FALSE(wrapper.Page()->Item().isVisible());
    Await(flow->PopTopPopup());
    Step();
    EXPECT_TRUE(wrapper.Page()->Item().isVisible());
    EXPECT_EQ(LoadedLines(), 1);
    wrapper.OnUrlLoaded(server.Url("/page.html"));
    wrapper.OnUrlError("net::ERR_FAILED");
    wrapper.OnUrlStarted(server.Url("/page.html"));
    EXPECT_EQ(LoadedLines(), 2);
    EXPECT_THAT(Logged("[Pages]URL ERROR net::ERR_FAILED"), testing::SizeIs(1));
    ExpectError("\\[Pages\\]URL ERROR net::ERR_FAILED");

    const auto counted = controller.KeepAlive();
    wrapper.OnWebViewClosed();
    RunUntil([this] { return !flow->IsPopupOpen("PagePopup"); }, "the page to close");
    Settle();
    EXPECT_EQ(controller.closes, 1);
    EXPECT_EQ(pops, 2);
}

TEST_F(WebPage, ThePageSitsRightBelowTheHeaderAtAnyScale) {
    EXPECT_EQ(WebViewWrapper::TopMargin(120, 0.75), 90);
    EXPECT_EQ(WebViewWrapper::TopMargin(121.2, 0.75), 90);  // 90.9
    EXPECT_EQ(WebViewWrapper::TopMargin(84, 1), 84);

    AllowServer();
    struct Case {
        qreal scale;
        QSize window;
    };
    for (const auto& [scale, window] : {Case{1, {540, 960}}, Case{0.75, {540, 960}}, Case{1, {1280, 720}}}) {
        SCOPED_TRACE(QString("scale %1 in %2 x %3").arg(scale).arg(window.width()).arg(window.height()).toStdString());
        Stage::Window().resize(window);
        TestPageController& controller =
            Open(server.Url("/page.html"), [scale](TestPageController& page) { page.webViewWrapper->setScale(scale); });
        const WebViewWrapper& wrapper = Wrapper(controller);
        const QQuickItem& page = wrapper.Page()->Item();
        const QQuickItem* header = wrapper.webViewHeader;
        const auto onCanvas = [](const QQuickItem& item) {
            return item.mapRectToItem(Stage::Root(), QRectF(0, 0, item.width(), item.height()));
        };
        const QRectF pageRect = onCanvas(page);
        const QRectF frameRect = onCanvas(wrapper);
        EXPECT_NEAR(pageRect.top() - frameRect.top(), WebViewWrapper::TopMargin(header->height(), scale), 1e-6);
        EXPECT_NEAR(pageRect.top(), onCanvas(*header).bottom(), 1);
        EXPECT_NEAR(pageRect.bottom(), frameRect.bottom(), 1e-6);
        EXPECT_NEAR(pageRect.width(), frameRect.width(), 1e-6);
        // The engine draws the page at its size in the window, so nothing between scales it again.
        EXPECT_NEAR(page.mapRectToScene(QRectF(0, 0, 1, 1)).width(), 1, 1e-6);
        Close(CloseBy::Button);
    }
    // One still open when the game quits goes with it.
    Open(server.Url("/page.html"));
    RunUntil([&] { return LoadedLines() == 4; }, "the page to load");
}

// The page's text stands as large as the game's beside it: the page is as many of its own pixels wide as the frame
// is of the canvas's, whatever the window and the frame's own scale.
TEST_F(WebPage, APageIsLaidOutAtTheCanvasWidthInAnyWindowAndAtAnyScale) {
    AllowServer();
    struct Case {
        qreal scale;
        QSize window;
    };
    for (const auto& [scale, window] :
         {Case{1, {540, 960}}, Case{1, {1080, 1920}}, Case{1, {1280, 720}}, Case{0.5, {1080, 1920}}}) {
        SCOPED_TRACE(QString("scale %1 in %2 x %3").arg(scale).arg(window.width()).arg(window.height()).toStdString());
        Stage::Window().resize(window);
        TestPageController& controller = Open(
            server.Url("/width.html"), [scale](TestPageController& page) { page.webViewWrapper->setScale(scale); });
        const QQuickItem& page = Wrapper(controller).Page()->Item();
        const auto pageWidth = [&] { return page.property("title").toString().toInt(); };
        // The page lays itself out again in the engine's own process once the zoom is set, however fast the stepped
        // frames go: the wait counts as one for an outside answer.
        const PendingIo layout;
        RunUntil([&] { return std::abs(pageWidth() - 540) <= 1; },
                 QString("the page to be laid out at the canvas's width (scale %1 in %2 x %3)")
                     .arg(scale)
                     .arg(window.width())
                     .arg(window.height()));
        Close(CloseBy::Button);
    }
}

}  // namespace
}  // namespace vellmoor

#include "web_view_test.moc"
