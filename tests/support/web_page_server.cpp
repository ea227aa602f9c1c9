/*
 * Serves a few small pages from nginx under two loopback hosts on one port, and logs the requests
 * to each host apart. The constructor writes the pages and the configuration into a folder and
 * then starts the server; the destructor ends it. Tests point a web view at a page and then read
 * from the logs which requests arrived at which host. Slow, redirected and dropped answers are set
 * up in the configuration rather than in the pages.
 */
#include "support/web_page_server.h"

#include <QDir>

#include "platform/system/files.h"
#include "support/loopback_nginx.h"

namespace vellmoor {
namespace {

// A second loopback address: to a browser it is a different host, yet no request leaves the
// machine.
constexpr char kOtherHost[] = "127.0.0.2";

// %1 is the port, %2 the other host.
constexpr char kConfig[] = R"(
daemon off;
master_process off;
pid pid;
events {}
http {
    types { text/html html; }
    log_format paths '$request_uri';
    client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp; uwsgi_temp_path temp; scgi_temp_path temp;
    server {
        listen 127.0.0.1:%1;
        root pages;
        access_log requests.log paths;
        location = /slow.html { limit_rate 1; }
        location = /away.html { return 302 http://%2:%1/page.html; }
        location = /dropped.html { return 444; }
    }
    server {
        listen %2:%1;
        root pages;
        access_log other-host-requests.log paths;
    }
})";

// Its script writes a console warning with the address it was loaded from, which shows that
// scripts run and where console messages end up.
constexpr char kPage[] = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>News from Vellmoor</title>
<meta name="viewport" content="width=device-width">
<style>
  body { margin: 0; background: #f6e7c6; color: #3a2740; font: 17px/1.45 serif; }
  header { background: #664e96; color: #fff4dc; padding: 18px 22px; font-size: 24px; }
  article { padding: 6px 22px 18px; border-bottom: 2px solid #b8935a; }
  h2 { font-size: 20px; margin: 14px 0 4px; } p { margin: 6px 0; } small { color: #857d92; }
</style></head>
<body><script>console.warn("Reading " + location.href)</script><header>News from Vellmoor</header>
<article><h2>The witch's new grimoire</h2><small>March 4</small>
<p>Twelve new spells wait in the witch's deck, among them the hex that burns a little more each turn.</p></article>
<article><h2>A fairer map</h2><small>February 20</small>
<p>Camps now come before the elite fights of every stage, so a hurt hero always has a chance to rest.</p></article>
<article><h2>Thank you, adventurers</h2><small>February 2</small>
<p>A hundred thousand runs were started last month. See you in the swamp!</p></article>
</body></html>
)";

// A few questions, as the survey's host would ask them.
constexpr char kSurvey[] = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Your opinion</title>
<meta name="viewport" content="width=device-width">
<style>
  body { margin: 0; background: #f6e7c6; color: #3a2740; font: 17px/1.45 serif; }
  header { background: #664e96; color: #fff4dc; padding: 18px 22px; font-size: 24px; }
  form { padding: 8px 22px; } fieldset { border: 2px solid #b8935a; border-radius: 8px; margin: 14px 0; }
  legend { font-weight: bold; padding: 0 6px; } label { display: block; margin: 6px 0; }
  textarea { width: 100%; box-sizing: border-box; height: 90px; font: inherit; }
  button { background: #e9a23b; border: 0; border-radius: 8px; color: #3a2740; font: bold 19px serif; padding: 10px 28px; }
</style></head>
<body><header>Your opinion</header>
<form>
<fieldset><legend>How much do you enjoy your runs?</legend>
<label><input type="radio" name="fun"> A lot</label><label><input type="radio" name="fun"> Somewhat</label>
<label><input type="radio" name="fun"> Not much</label></fieldset>
<fieldset><legend>Which hero do you play most?</legend>
<label><input type="radio" name="hero"> Tobren the swordsman</label><label><input type="radio" name="hero"> Maelis the witch</label></fieldset>
<fieldset><legend>What should we make better?</legend><textarea></textarea></fieldset>
<button type="button">Send</button>
</form>
</body></html>
)";

}  // namespace

// Everything is written before nginx starts. Only the addresses that point to the other host
// depend on the port, so those pages are filled in here.
WebPageServer::WebPageServer() : port_(FreeLoopbackPort()) {
    QDir().mkpath(folder_.filePath("pages"));
    WriteWholeFile(folder_.filePath("pages/page.html"), kPage);
    WriteWholeFile(folder_.filePath("pages/survey.html"), kSurvey);
    // Enough bytes that, at one a second, the page outlasts any test.
    WriteWholeFile(folder_.filePath("pages/slow.html"), "<!DOCTYPE html><p>" + QByteArray(4096, '.') + "</p>");
    // Shows the layout width as the page title, at the start and after each resize: a view 412 CSS
    // pixels wide gives the title "412". A test can read it without running a script of its own.
    WriteWholeFile(folder_.filePath("pages/width.html"),
                   "<!DOCTYPE html><title>?</title><script>"
                   "const show = () => { document.title = innerWidth }; addEventListener('resize', show); show()"
                   "</script>");
    const QString away = OtherHostUrl("/page.html");
    // Goes to the other host in two ways: first inside a frame, then with the whole page. The load
    // event waits for the frame, and the page itself leaves 100 ms later, so the two come in a
    // fixed order. Both places use %1, and one arg call fills them both.
    WriteWholeFile(folder_.filePath("pages/leaving.html"),
                   QString("<!DOCTYPE html><p>Off to elsewhere</p><iframe src=\"%1\"></iframe><script>"
                           "addEventListener('load', () => setTimeout(() => { location.href = '%1' }, 100))</script>")
                       .arg(away)
                       .toUtf8());
    // Asks its own host for an image, takes another from a data address, and asks the other host
    // for a picture, a script and a fetch. The fetch waits for the load event, which comes even
    // when the picture or script fails. "/done.png" is requested last, whether or not the fetch
    // succeeded, so once it is in the log the others have been tried.
    WriteWholeFile(folder_.filePath("pages/loads.html"),
                   QString("<!DOCTYPE html><title>Loads</title><img src=\"/own.png\">"
                           "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\">"
                           "<img src=\"%1/picture.png\"><script src=\"%1/script.js\"></script><script>"
                           "addEventListener('load', () => fetch('%1/data.json').catch(() => {})"
                           ".finally(() => { new Image().src = '/done.png' }))</script>")
                       .arg(OtherHostUrl(""))
                       .toUtf8());
    WriteWholeFile(folder_.filePath("nginx.conf"), QString(kConfig).arg(port_).arg(kOtherHost).toUtf8());
    // The address given is that of the second host. nginx opens all its listening addresses before
    // it serves requests, so when this one answers, the first does too.
    StartNginx(nginx_, folder_.path(), QHostAddress(kOtherHost), port_);
}

WebPageServer::~WebPageServer() {
    nginx_.kill();
    // Waits for the end, so that nginx no longer writes logs while its folder is being destroyed.
    nginx_.waitForFinished();
}

QString WebPageServer::Host() const {
    return "http://127.0.0.1:" + QString::number(port_);
}

// The path starts with a slash, or is empty to get just the host and port, as the page of loads
// needs for its own endings.
QString WebPageServer::OtherHostUrl(const QString& path) const {
    return QString("http://") + kOtherHost + ':' + QString::number(port_) + path;
}

QStringList WebPageServer::Logged(const QString& file) const {
    QFile log(folder_.filePath(file));
    // A log that cannot be opened counts as no requests.
    if (!log.open(QIODevice::ReadOnly)) return {};
    // The log format holds nothing but the requested path with its query, one to a line. Skipping
    // empty parts drops the piece after the last line break, so two lines give two entries.
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

// nginx logs a request when it is finished, so a page still being sent, such as the slow one, is
// not listed yet.
QStringList WebPageServer::Requests() const {
    return Logged("requests.log");
}

// Following "/away.html" leaves that path in the first host's log and "/page.html" in this one.
QStringList WebPageServer::OtherHostRequests() const {
    return Logged("other-host-requests.log");
}

}  // namespace vellmoor
