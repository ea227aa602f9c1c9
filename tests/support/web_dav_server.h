#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace vellmoor {

// A real nginx with WebDAV on loopback, over a folder of its own. Under "/slow" it serves the same files at 100 kB/s.
class WebDavServer {
public:
    WebDavServer();
    ~WebDavServer() { Stop(); }

    QString Url() const;
    QString Root() const { return folder_.filePath("root"); }

    void Start();
    // Cuts every connection.
    void Stop();

private:
    QTemporaryDir folder_;
    quint16 port_ = 0;
    QProcess nginx_;
};

}  // namespace vellmoor
