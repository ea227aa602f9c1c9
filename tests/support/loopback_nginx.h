#pragma once

#include <QHostAddress>
#include <QProcess>

namespace vellmoor {

// A port on loopback that nothing listens on just now.
quint16 FreeLoopbackPort();

// Starts nginx with FOLDER/nginx.conf, ended with this process, and returns once `probeHost` answers on `port`.
// Fails with what nginx said when it does not answer within ten seconds.
void StartNginx(QProcess& nginx, const QString& folder, const QHostAddress& probeHost, quint16 port);

}  // namespace vellmoor
