/*
 * Runs nginx over a temporary folder that holds the stored objects, the configuration and the
 * fault switches. A fault is a file whose name the configuration tests on each request, so
 * switching one needs no reload or restart. Objects are read straight from the disk, past the
 * server and its faults.
 */
#include "support/web_dav_server.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/system/error.h"
#include "platform/system/files.h"
#include "support/loopback_nginx.h"

namespace vellmoor {
namespace {

// %1 is the port, %2 the folder of fault switches. A substitute for an object lies under the switches' folder, in a
// folder named after the method that it answers.
constexpr char kConfig[] = R"(
daemon off;
master_process off;
pid pid;
events {}
http {
    access_log off;
    client_max_body_size 64m;
    client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp; uwsgi_temp_path temp; scgi_temp_path temp;
    server {
        listen 127.0.0.1:%1;
        location / {
            root root; dav_methods PUT DELETE MKCOL MOVE;
            if (-f %2/fail-) { return 503; }
            if (-f %2/fail-$request_method) { return 503; }
            if (-f %2/slow-) { set $limit_rate 20k; }
            if (-f %2/slow-$request_method) { set $limit_rate 20k; }
            if (-f %2/$request_method$uri) { rewrite ^ /substitute/$request_method$uri last; }
        }
        # The cloud saves, apart from the account registry beside them.
        location /user/ {
            root root; dav_methods PUT DELETE MKCOL MOVE;
            if (-f %2/fail-) { return 503; }
            if (-f %2/fail-$request_method) { return 503; }
            if (-f %2/fail-saves-$request_method) { return 503; }
            if (-f %2/slow-) { set $limit_rate 20k; }
            if (-f %2/slow-$request_method) { set $limit_rate 20k; }
            if (-f %2/$request_method$uri) { rewrite ^ /substitute/$request_method$uri last; }
            # The metadata kept beside each save.
            location ~ \.metadata$ {
                root root; dav_methods PUT DELETE MKCOL MOVE;
                if (-f %2/fail-) { return 503; }
                if (-f %2/fail-$request_method) { return 503; }
                if (-f %2/fail-saves-$request_method) { return 503; }
                if (-f %2/fail-metadata-$request_method) { return 503; }
                if (-f %2/slow-) { set $limit_rate 20k; }
                if (-f %2/slow-$request_method) { set $limit_rate 20k; }
                if (-f %2/$request_method$uri) { rewrite ^ /substitute/$request_method$uri last; }
            }
        }
        location /substitute/ { internal; alias %2/; }
        location /slow/ { alias root/; limit_rate 100k; }
    }
})";

}  // namespace

// The folders and the configuration have to exist before nginx starts, since it reads them from
// there. The port is chosen once and kept for later starts.
WebDavServer::WebDavServer() : port_(FreeLoopbackPort()) {
    QDir().mkpath(Root());
    QDir().mkpath(FaultsFolder());
    WriteWholeFile(folder_.filePath("nginx.conf"), QString(kConfig).arg(port_).arg(FaultsFolder()).toUtf8());
    Start();
}

QString WebDavServer::Url() const {
    return "http://127.0.0.1:" + QString::number(port_);
}

// Uses the same port and folder each time, so after a Stop the address, the objects and the faults
// are as before.
void WebDavServer::Start() {
    StartNginx(nginx_, folder_.path(), QHostAddress::LocalHost, port_);
}

void WebDavServer::Stop() {
    nginx_.kill();
    // Waiting makes sure that the process has ended and let go of the port before a new Start.
    nginx_.waitForFinished();
}

// These names must match the tests in the configuration. Fail with "GET" gives "fail-GET"; with an
// empty method it gives "fail-", which is tested whatever the method. nginx does not pass such
// tests on to a nested location, so each location repeats them, and a new switch has to be added
// to each one that it concerns.
QString WebDavServer::FaultFile(Fault fault, const QString& method) const {
    const char* kind = fault == Fault::Fail           ? "/fail-"
                       : fault == Fault::FailSaves    ? "/fail-saves-"
                       : fault == Fault::FailMetadata ? "/fail-metadata-"
                                                      : "/slow-";
    return FaultsFolder() + kind + method;
}

void WebDavServer::SetFault(Fault fault, const QString& method, bool isOn) {
    const QString file = FaultFile(fault, method);
    if (isOn) {
        // Only the presence of the file counts, not its content.
        WriteWholeFile(file, "on");
    } else {
        QFile::remove(file);
    }
}

// Substitutes lie in the same folder, so they go too. The folder is made again for the switches
// that follow.
void WebDavServer::ClearFaults() {
    QDir(FaultsFolder()).removeRecursively();
    QDir().mkpath(FaultsFolder());
}

void WebDavServer::Substitute(const QString& path, const QByteArray& bytes) {
    // HEAD is answered from the substitute as well, so the size it tells agrees with the body of a
    // GET. For "/user/x/save" the files are "GET/user/x/save" and "HEAD/user/x/save" under the
    // faults folder.
    for (const QString method : {"GET", "HEAD"}) {
        const QString file = FaultsFolder() + '/' + method + path;
        // Null differs from empty here: empty bytes that are not null leave an empty file, which
        // is served as an empty object.
        if (bytes.isNull()) {
            QFile::remove(file);
            continue;
        }
        QDir().mkpath(QFileInfo(file).path());
        WriteWholeFile(file, bytes);
    }
}

// Works while the server is stopped too, and shows the real object even when a substitute is being
// served for it.
QByteArray WebDavServer::Object(const QString& path) const {
    QFile file(Root() + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QString> WebDavServer::ObjectMetadata(const QString& path) const {
    QMap<QString, QString> metadata;
    // Missing or unreadable metadata parses to an empty object and so gives an empty map.
    const QJsonObject stored = QJsonDocument::fromJson(Object(path + ".metadata")).object();
    for (auto entry = stored.begin(); entry != stored.end(); ++entry) metadata[entry.key()] = entry.value().toString();
    return metadata;
}

}  // namespace vellmoor
