#include "support/web_dav_server.h"

#include <sys/prctl.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>

#include "platform/system/error.h"
#include "platform/system/files.h"

namespace vellmoor {
namespace {

constexpr char kConfig[] = R"(
daemon off;
master_process off;
pid pid;
events {}
http {
    access_log off;
    client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp; uwsgi_temp_path temp; scgi_temp_path temp;
    server {
        listen 127.0.0.1:%1;
        location / { root root; dav_methods PUT DELETE MKCOL MOVE; }
        location /slow/ { alias root/; limit_rate 100k; }
    }
})";

}  // namespace

WebDavServer::WebDavServer() {
    QTcpServer freePort;
    freePort.listen(QHostAddress::LocalHost);
    port_ = freePort.serverPort();
    freePort.close();
    QDir().mkpath(Root());
    WriteWholeFile(folder_.filePath("nginx.conf"), QString(kConfig).arg(port_).toUtf8());
    nginx_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    Start();
}

QString WebDavServer::Url() const {
    return "http://127.0.0.1:" + QString::number(port_);
}

void WebDavServer::Start() {
    nginx_.start("/usr/sbin/nginx", {"-p", folder_.path(), "-c", "nginx.conf", "-e", "errors"});
    for (const QDeadlineTimer deadline(10'000); !deadline.hasExpired(); QThread::msleep(10)) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port_);
        if (probe.waitForConnected()) return;
    }
    throw Error("nginx did not start: " + nginx_.errorString() + ' ' + nginx_.readAllStandardError());
}

void WebDavServer::Stop() {
    nginx_.kill();
    nginx_.waitForFinished();
}

}  // namespace vellmoor
