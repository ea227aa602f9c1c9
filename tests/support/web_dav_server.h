#pragma once

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace vellmoor {

// A real nginx with WebDAV on loopback, over a folder of its own. Under "/slow" it serves the same files at 100 kB/s.
//
// It can be made to misbehave as a real store does. Each fault is a file that the server looks for on every request,
// so a launch of the game in a process of its own can throw a switch at the very moment it wants, and the test read
// it back afterwards.
class WebDavServer {
public:
    enum class Fault {
        // Answers 503 without touching the store.
        Fail,
        // The same for the cloud saves (under "/user/") only, leaving the account registry working.
        FailSaves,
        // The same for the metadata beside each cloud save only, so that a save can be stored without it.
        FailMetadata,
        // Sends its answers at 20 kB/s, so that a transfer spans many frames.
        Slow,
    };

    WebDavServer();
    ~WebDavServer() { Stop(); }

    QString Url() const;
    QString Root() const { return folder_.filePath("root"); }

    void Start();
    // Cuts every connection.
    void Stop();

    // For requests of that method ("GET", "HEAD", "PUT", "MKCOL", "DELETE"), or of every method when it is empty.
    // Fault::Slow is for answers, so it means nothing for PUT.
    void SetFault(Fault fault, const QString& method, bool isOn = true);
    void ClearFaults();
    // Answers a GET of the object (a path in the store, "/user/x/save") with these bytes, while the object itself
    // stays as it is: a cut or damaged copy, as a faulty store or a broken proxy hands back. Null bytes stop it.
    void Substitute(const QString& path, const QByteArray& bytes);

    // The object as the server keeps it; null when there is none.
    QByteArray Object(const QString& path) const;
    // Its ".metadata" beside it, as the game's store writes it.
    QMap<QString, QString> ObjectMetadata(const QString& path) const;

private:
    QString FaultsFolder() const { return folder_.filePath("faults"); }
    QString FaultFile(Fault fault, const QString& method) const;

    QTemporaryDir folder_;
    quint16 port_ = 0;
    QProcess nginx_;
};

}  // namespace vellmoor
