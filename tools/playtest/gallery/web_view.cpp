#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "core/game_services.h"
#include "engagement/webview/web_view_wrapper.h"
#include "platform/services/settings.h"
#include "playtest/gallery.h"
#include "support/web_page_server.h"
#include "ui/screen_flow/screen_flow_controller.h"
#include "ui/screen_flow/stackable_screen_config.h"

using namespace vellmoor;

// The engine draws a page on its own time, which stepped frames do not give it.
void GalleryShot::LetThePageDraw(GameHarness& game) {
    QElapsedTimer drawing;
    drawing.start();
    while (drawing.elapsed() < 1500) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    game.Step();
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
