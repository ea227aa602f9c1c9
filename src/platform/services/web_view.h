#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QQuickItem;

namespace vellmoor {

// The pages that the game may show: http and https on the hosts of the settings `hosts/survey` and `hosts/inbox`
// (host and port alike; a bare host name means HTTPS on its usual port). An empty setting allows nothing.
namespace WebPages {

bool IsAllowed(const QUrl& url);
// The same for the one host of that setting, "hosts/survey" or "hosts/inbox": each feature's page on its own host.
bool IsAllowedOn(const QUrl& url, const QString& hostSetting);

}  // namespace WebPages

// One web page shown inside the game, over a view: it stands above the stage at the view's place and follows it, and
// hides while the view is hidden or a scene lies in front of the view's own. The web engine starts with the first one
// made: a game that opens no page never starts it. A page on a host that WebPages refuses, the target of a redirect
// included, is not loaded; the error callback says so.
class WebView {
public:
    struct Callbacks {
        // The text that the engine gives for a page that failed to load, or the reason it was refused.
        std::function<void(const QString& message)> onError;
        std::function<void(const QString& url)> onStarted;
        std::function<void(const QString& url)> onLoaded;
    };

    // Made hidden, with no margins. While a page is loading it counts as an answer pending from the outside world.
    static std::unique_ptr<WebView> Create(QQuickItem& parent, Callbacks callbacks);
    // Takes the page off the screen at once.
    ~WebView();

    // Pixels of the screen's canvas, between the edges of the parent and those of the page.
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisible(bool visible);
    void LoadUrl(const QString& url);

    // The page's item, for checks of its place.
    const QQuickItem& Item() const;

    // Whether any page was made in this process.
    static bool HasEngineStarted();

    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

private:
    struct State;
    explicit WebView(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace vellmoor
