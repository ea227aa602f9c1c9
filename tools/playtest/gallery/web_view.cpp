#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "core/game_services.h"
#include "engagement/webview/web_view_wrapper.h"
#include "platform/services/settings.h"
#include "platform/system/error.h"
#include "playtest/gallery.h"
#include "support/web_page_server.h"
#include "ui/screen_flow/screen_flow_controller.h"
#include "ui/screen_flow/stackable_screen_config.h"

using namespace vellmoor;

namespace {

// How long a page may take to show, under a machine's full load.
constexpr int kPageDrawMs = 30000;

// The page's place in a picture of the window, or an empty one while no page is on show.
QRect PageArea(GameHarness& game, const QImage& shot) {
    const std::vector<WebViewWrapper*> frames = game.FindAll<WebViewWrapper>();
    if (frames.empty() || !frames.back()->Page()) return {};
    const QQuickItem& page = frames.back()->Page()->Item();
    if (!page.isVisible()) return {};
    const QRectF area = page.mapRectToScene(QRectF(0, 0, page.width(), page.height()));
    const qreal ratio = shot.devicePixelRatio();
    return QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect() & shot.rect();
}

// The page's pixels, or an empty picture while they are all of one colour, as they are until the engine has drawn
// the page's content.
QImage DrawnPage(GameHarness& game) {
    const QImage shot = game.Screenshot();
    const QRect area = PageArea(game, shot);
    if (area.isEmpty()) return {};
    const QImage page = shot.copy(area);
    const QRgb first = page.pixel(0, 0);
    for (int y = 0; y < page.height(); y += 2) {
        for (int x = 0; x < page.width(); x += 2) {
            if (page.pixel(x, y) != first) return page;
        }
    }
    return {};
}

void LetTheEngineWork(GameHarness& game, int ms) {
    QElapsedTimer working;
    working.start();
    while (working.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    game.Step();
}

}  // namespace

// The engine draws a page on its own time, which stepped frames do not give it: this waits, in real time, until the
// page shows its content and has stopped changing.
void GalleryShot::LetThePageDraw(GameHarness& game) {
    QElapsedTimer waiting;
    waiting.start();
    QImage before;
    for (;;) {
        LetTheEngineWork(game, 250);
        const QImage now = DrawnPage(game);
        if (!now.isNull() && now == before) return;
        if (waiting.elapsed() > kPageDrawMs) throw Error("The web page was not drawn within 30 s");
        before = now;
    }
}

// A page of the news host in its popup over the main menu, where the survey and the inbox open, and a page that
// could not be opened.
GALLERY_SHOT("web-view") {
    static WebPageServer server;
    Settings::Set("hosts/inbox", server.Host());
    game.OpenMainMenu();
    // The survey's and the inbox's popups are this frame with their own controllers.
    const auto flow = std::dynamic_pointer_cast<ScreenFlowController>(Get<IScreenFlowController>());
    const auto config = std::make_shared<StackableScreenConfig>();
    config->ScreenName = "WebPagePopup";
    config->Scenes = {{"EmptyTransition"}};
    config->IsPopup = true;
    flow->RegisterScreen(config);
    WebViewWrapper* frame = nullptr;
    game.Await(flow->PushPopup("WebPagePopup", [&](QQuickItem& root) {
        const auto made = game.LoadQml<WebViewWrapper>("WebViewPopupFrame {}");
        made->setParentItem(&root);
        frame = made.get();
    }));
    int loaded = 0;
    int failed = 0;
    frame->OnUrlLoaded.Subscribe(frame, [&] { ++loaded; });
    frame->OnUrlError.Subscribe(frame, [&] { ++failed; });
    game.Step(2);

    frame->LoadUrl(server.Url("/page.html"));
    game.RunUntil([&] { return loaded > 0; }, "the page");
    GalleryShot::LetThePageDraw(game);
    GalleryShot::SavePage(game, "page");

    frame->LoadUrl(server.Url("/dropped.html"));
    game.RunUntil([&] { return failed > 0; }, "the failure");
    game.Advance(0.2);
    GalleryShot::SavePage(game, "failed");
}
