#include "support/loopback_nginx.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <csignal>

#include "platform/system/error.h"

namespace vellmoor {

quint16 FreeLoopbackPort() {
    QTcpServer freePort;
    freePort.listen(QHostAddress::LocalHost);
    return freePort.serverPort();
}

void StartNginx(QProcess& nginx, const QString& folder, const QHostAddress& probeHost, quint16 port) {
    nginx.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    nginx.start("/usr/sbin/nginx", {"-p", folder, "-c", "nginx.conf", "-e", "errors"});
    for (const QDeadlineTimer deadline(10'000); !deadline.hasExpired(); QThread::msleep(10)) {
        QTcpSocket probe;
        probe.connectToHost(probeHost, port);
        if (probe.waitForConnected()) return;
    }
    throw Error("nginx did not start: " + nginx.errorString() + ' ' + nginx.readAllStandardError());
}

}  // namespace vellmoor
