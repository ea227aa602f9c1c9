/*
 * Runs the playtest subcommand named by the first command-line word and prints its report as JSON.
 * Subcommand objects enter themselves in a shared table when constructed; Run looks the name up
 * there, parses the remaining words and passes an Invocation to the subcommand's function. What
 * that function leaves in the report and the failed flag becomes the output and the exit code.
 */
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

#include "platform/records/json.h"
#include "platform/system/files.h"
#include "playtest/subcommand.h"

namespace vellmoor {

Subcommand::Subcommand(QString name, QString summary, QList<QCommandLineOption> options, void (*run)(Invocation&))
    : summary(std::move(summary)), options(std::move(options)), run(run) {
    // The table keeps a bare pointer, so a Subcommand must stay alive and in place for as long as
    // the table is used. A second one with the same name replaces the first.
    All()[name] = this;
}

std::map<QString, const Subcommand*>& Subcommand::All() {
    // Built on first call, because Subcommand objects at namespace scope in other source files
    // register before main, in no fixed order between files.
    static std::map<QString, const Subcommand*> all;
    return all;
}

int Invocation::Number(const QString& option, int least, int most) const {
    bool isNumber = false;
    const QString value = arguments.value(option);
    const int number = value.toInt(&isNumber);
    // Both ends are allowed. An empty value, or one too large for an int, leaves isNumber false
    // and ends in the error below.
    if (isNumber && number >= least && number <= most) return number;
    const QString range = most == INT_MAX ? QString("%1 or more").arg(least) : QString("%1 to %2").arg(least).arg(most);
    throw Error(QString("--%1 takes a whole number, %2, not \"%3\"").arg(option, range, value));
}

void Invocation::Conclude(Harness& harness) {
    // Shutting down comes first so that errors raised by it are counted too. The count is added to
    // the report's, so several harnesses can be concluded in one run.
    harness.Shutdown();
    const qsizetype errors = harness.UnexpectedErrors().size();
    report["errors"] = report["errors"].toInt() + errors;
    failed |= errors > 0;
}

ResidentMemory ReadResidentMemory() {
    const QByteArray status = ReadWholeFile("/proc/self/status");
    const auto kilobytes = [&](const QByteArray& name) {
        // The leading newline ties the match to the start of a line. The 2 added below skips that
        // newline and the colon, so "\nVmRSS:   20480 kB" gives 20480.
        const qsizetype at = status.indexOf('\n' + name + ':');
        if (at < 0) throw Error("/proc/self/status has no " + QString(name));
        const qsizetype begins = at + name.size() + 2;
        return status.mid(begins, status.indexOf('\n', begins) - begins).trimmed().split(' ').first().toLongLong();
    };
    return {.kilobytes = kilobytes("VmRSS"), .peakKilobytes = kilobytes("VmHWM")};
}

int Megabytes(const QString& measure) {
    const ResidentMemory memory = ReadResidentMemory();
    if (measure != "VmRSS" && measure != "VmHWM") throw Error("No resident memory is read as " + measure);
    return static_cast<int>(
        std::lround(static_cast<double>(measure == "VmRSS" ? memory.kilobytes : memory.peakKilobytes) / 1024));
}

QJsonObject ReportFromNewProcess(const QString& what, const std::function<QJsonObject()>& body) {
    const QTemporaryDir scratch;
    const QString record = scratch.filePath("report.json");
    // The new process shares no memory with this one, so its report comes back through a file,
    // which must be read before scratch goes out of scope and deletes the folder.
    const int exitCode = RunInNewProcess([&] {
        WriteWholeFile(record, JsonText(body()).toUtf8());
        return 0;
    });
    if (exitCode != 0) throw Error(QString("%1 failed (exit code %2)").arg(what).arg(exitCode));
    return ParseJson(ReadWholeFile(record), record).toObject();
}

namespace {

void PrintUsage(std::FILE* out) {
    std::fputs("Plays the real game on a stepped clock.\nUsage: vellmoor-playtest SUBCOMMAND [OPTION...]\n", out);
    const auto print = [&](const QCommandLineOption& option) {
        const QString usage = "--" + option.names().first() + ' ' + option.valueName();
        std::fprintf(out, "    %-24s %s\n", qPrintable(usage), qPrintable(option.description()));
    };
    for (const auto& [name, subcommand] : Subcommand::All()) {
        std::fprintf(out, "\n  %s: %s\n", qPrintable(name), qPrintable(subcommand->summary));
        std::ranges::for_each(subcommand->options, print);
    }
    std::fputs("\nEvery subcommand takes --seed N and --data-dir DIR (default: a fresh temporary folder).\n", out);
}

// A data folder that was played in before goes on at a later time than its last launch left it, as a device's clock
// does: otherwise a second launch writes its save at an earlier time than the first one's upload, and a signed-in save
// takes its own upload for another device's newer one.
QDateTime StartAfterLastLaunch(const QString& dataFolder, const QDateTime& start) {
    QFile log(dataFolder + "/vellmoor.log");
    if (dataFolder.isEmpty() || !log.open(QIODevice::ReadOnly)) return start;
    // Only the last 16 KiB are read, enough for recent stamps without loading a long log. A stamp
    // cut short by the seek does not match the pattern.
    log.seek(std::max<qint64>(0, log.size() - 16384));
    static const QRegularExpression stamp(R"((?:^|\n)(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(?:\.\d+)?Z) )");
    QDateTime last;
    for (auto found = stamp.globalMatch(QString::fromUtf8(log.readAll())); found.hasNext();) {
        const QDateTime at = QDateTime::fromString(found.next().captured(1), Qt::ISODateWithMs);
        if (at.isValid()) last = at;
    }
    // With a start of 12:00:00, a last stamp of 11:59:30 gives 12:00:30, while one of 11:58:00
    // leaves the start as it is.
    return last.isValid() && last.addSecs(60) > start ? last.addSecs(60) : start;
}

int Run(QStringList words) {
    const QString name = words.value(1);
    if (name == "--help" || name == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    // Checked with contains first, since [] on an unknown name would insert a null pointer that
    // PrintUsage then follows.
    const Subcommand* subcommand = Subcommand::All().contains(name) ? Subcommand::All()[name] : nullptr;
    QCommandLineParser arguments;
    if (subcommand) arguments.addOptions(subcommand->options);
    arguments.addOptions({{"seed", "", "N", "1"}, {"data-dir", "", "DIR"}});

    Invocation invocation{arguments};
    try {
        if (!subcommand) {
            PrintUsage(stderr);
            throw Error(name.isEmpty() ? QString("No subcommand given") : "Unknown subcommand \"" + name + '"');
        }
        // The parser takes its first word for the program's name, so mid(1) puts the subcommand
        // there and keeps it out of the positional arguments.
        if (!arguments.parse(words.mid(1))) throw Error(arguments.errorText());
        if (const QStringList stray = arguments.positionalArguments(); !stray.isEmpty()) {
            throw Error(QString("%1 takes no argument \"%2\"").arg(name, stray.first()));
        }
        if (arguments.isSet("data-dir") && arguments.value("data-dir").isEmpty()) {
            throw Error("--data-dir was given no folder");
        }
        invocation.options = {.dataFolder = arguments.value("data-dir"), .seed = invocation.Number("seed", 0)};
        invocation.options.now = StartAfterLastLaunch(invocation.options.dataFolder, invocation.options.now);
        subcommand->run(invocation);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        invocation.report["failure"] = QString(error.what()).section('\n', 0, 0);
        invocation.failed = true;
    }
    // Printed after a failure as well, with whatever the subcommand had reported before it threw.
    std::printf("%s\n", qUtf8Printable(JsonText(invocation.report)));
    return invocation.failed ? 1 : 0;
}

}  // namespace
}  // namespace vellmoor

int main(int argc, char** argv) {
    return vellmoor::Run(QStringList(argv, argv + argc));
}
