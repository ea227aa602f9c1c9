#pragma once

#include <QCommandLineParser>
#include <QJsonObject>

#include "support/game_harness.h"

namespace vellmoor {

// What a subcommand is given, and where it leaves its results.
struct Invocation {
    // A whole-number option, which must lie from `least` to `most`.
    int Number(const QString& option, int least = INT_MIN, int most = INT_MAX) const;
    // Shuts the game down and counts its unexpected errors against the run.
    void Conclude(Harness& harness);

    const QCommandLineParser& arguments;
    // From --seed and --data-dir.
    HarnessOptions options;
    // Printed as the last line, also when the subcommand throws.
    QJsonObject report;
    bool failed = false;
};

// This process's resident memory in kB, now and at its peak so far, from one read of /proc/self/status.
struct ResidentMemory {
    qint64 kilobytes = 0;
    qint64 peakKilobytes = 0;
};
ResidentMemory ReadResidentMemory();
// The same in megabytes, by the status's own names: "VmRSS" now, "VmHWM" at its peak.
int Megabytes(const QString& measure);

// Runs `body` in a copy of this process, which must not have started the engine, and gives what it reports. Throws if
// the copy fails; `what` says what it was doing.
QJsonObject ReportFromNewProcess(const QString& what, const std::function<QJsonObject()>& body);

// A subcommand of the playtest program. Defining one as a static object adds it.
struct Subcommand {
    Subcommand(QString name, QString summary, QList<QCommandLineOption> options, void (*run)(Invocation&));
    static std::map<QString, const Subcommand*>& All();

    QString summary;
    QList<QCommandLineOption> options;
    void (*run)(Invocation&);
};

}  // namespace vellmoor
