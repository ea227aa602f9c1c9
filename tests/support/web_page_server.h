#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace vellmoor {

// A real nginx on loopback that serves web pages, as the survey's and the news inbox's hosts do. Its pages:
//   /page.html     a page that loads (the news)
//   /survey.html   a page of questions, as the survey's host would ask them
//   /slow.html     a page whose bytes trickle in one a second, so that it never finishes loading
//   /width.html    a page whose title is its width in its own pixels, kept up as it changes
//   /away.html     a redirect to /page.html on another host, 127.0.0.2 on the same port, which serves it too
//   /leaving.html  a page that holds a frame of the other host and, once loaded, sends itself there
//   /dropped.html  a connection closed without an answer, so that the load fails
//   /loads.html    a page that loads a picture of its own host and one made in memory, a script and a picture of the
//                  other host, and, once loaded, asks the other host for data; then it asks its own for /done.png
//   anything else  404, with nginx's page for it
class WebPageServer {
public:
    WebPageServer();
    ~WebPageServer();

    // The host as the settings name it: "http://127.0.0.1:PORT".
    QString Host() const;
    QString Url(const QString& path) const { return Host() + path; }
    // The same path on the other host.
    QString OtherHostUrl(const QString& path) const;

    // The paths that each host was asked for, oldest first.
    QStringList Requests() const;
    QStringList OtherHostRequests() const;

private:
    QStringList Logged(const QString& file) const;

    QTemporaryDir folder_;
    quint16 port_ = 0;
    QProcess nginx_;
};

}  // namespace vellmoor
