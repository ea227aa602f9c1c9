// Packs assets/ into the archives and the file store that ship with the game. See docs/content.md.
#include <cstdio>

#include "packer/archive_builder.h"
#include "packer/downloads.h"
#include "packer/texts.h"
#include "platform/assets/archive_format.h"

namespace vellmoor::packer {
namespace {

using Plans = QMap<QString, ArchivePlan>;

// Each folder that directly holds files becomes an archive named by its path:
// assets/dlc/config/a.json goes into "dlc/config". Files lying directly in assets/ belong to no
// archive, and a folder whose name starts with "_" is skipped with all that is below it. Sorting
// by name keeps the sources in the same order from run to run.
void FindSources(const QDir& folder, const QString& archive, Plans& plans) {
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!entry.isDir()) {
            if (!archive.isEmpty()) plans[archive].sources << entry.filePath();
        } else if (!entry.fileName().startsWith('_')) {
            FindSources(entry.filePath(), archive.isEmpty() ? entry.fileName() : archive + '/' + entry.fileName(),
                        plans);
        }
    }
}

// A reference to an archive that does not exist is left for the content check, which can name the field.
QJsonObject Manifest(const Plans& plans, const ArchiveBuilder& builder, const Downloads& downloads) {
    QJsonObject manifest;
    for (const QString& archive : plans.keys()) {
        // The list is also the queue: it grows while the loop walks it, and the check for what is
        // already in it ends circular references. If "a" refers to "b", and "b" to "a" and "c", it
        // becomes a, b, c.
        QStringList reached{archive};
        for (qsizetype next = 0; next < reached.size(); ++next) {
            for (const QString& other : builder.References(reached[next])) {
                // Checking direct references is enough, because every archive takes its turn as
                // the first. A built-in one that reaches a download through another built-in one
                // is caught when that other one's turn comes.
                if (next == 0 && downloads.Contains(other) && !downloads.Contains(archive)) {
                    throw Error(QString("The built-in archive \"%1\" refers with \"@\" to the downloadable \"%2\"")
                                    .arg(archive, other));
                }
                if (plans.contains(other) && !reached.contains(other)) reached << other;
            }
        }
        // The first element is the archive itself, which is not listed among those it needs.
        manifest[archive] = QJsonArray::fromStringList(reached.sliced(1));
    }
    return manifest;
}

// Deletes every file found in the two shipped folders that is not in the list. Paths are compared
// as text, so the outputs must start with the same absolute folder as the one given here.
void RemoveLeftovers(const QString& shipped, const QStringList& outputs) {
    for (const char* folder : {ArchiveFormat::kFolder, ArchiveFormat::kStoreFolder}) {
        QDirIterator files(shipped + '/' + folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            if (!outputs.contains(files.next())) QFile::remove(files.filePath());
        }
    }
}

// Runs the whole packing in an order that matters: the ordinary archives, the datasheet that
// describes the downloads among them, the configuration archive that holds the datasheets, the
// manifest, and last the removal of old files. An error at any step leaves the old files where
// they are.
void PackAll(const QCommandLineParser& arguments) {
    for (const char* option : {"source", "out", "state"}) {
        if (!arguments.isSet(option)) throw Error(QString("--%1 is missing").arg(option));
    }
    const QString source = QDir(arguments.value("source")).absolutePath();
    const QString shipped = QDir(arguments.value("out")).absolutePath();
    const auto builtInPath = [&](const QString& archive) {
        return shipped + '/' + ArchiveFormat::kFolder + '/' + archive + ArchiveFormat::kExtension;
    };
    const Downloads downloads(source, shipped);
    ArchiveBuilder builder(source, qEnvironmentVariable("VELLMOOR_ASSET_CACHE", source + "/build/asset-cache"),
                           arguments.value("state"));

    Plans plans;
    FindSources(source + "/assets", {}, plans);
    if (arguments.isSet("without-testers")) plans["localization"].sources.removeIf(IsTestersText);
    plans[ArchiveFormat::kFontArchive].sources << arguments.values("font");
    // Naming the archive is enough to insert an empty plan, so a listed download without sources
    // still gets a name and an output path.
    for (const QString& archive : downloads.Archives()) plans[archive];
    // These two are not among the plans below, so they are listed by hand, or RemoveLeftovers
    // would delete them.
    QStringList outputs{downloads.DatasheetPath(), builtInPath(ArchiveFormat::kManifestArchive)};
    for (auto&& [name, plan] : plans.asKeyValueRange()) {
        plan.name = name;
        plan.output = downloads.Contains(name) ? downloads.StorePath(name) : builtInPath(name);
        outputs << plan.output;
    }

    // The content configuration holds the other archives' sizes, so it comes after them.
    ArchivePlan config = plans.take(Downloads::kConfigArchive);
    builder.Build(plans.values());
    // Read from the archives just built, so it cannot move above that call. The same bytes go into
    // the store and into the configuration archive.
    const QByteArray datasheet = downloads.Datasheet(0);
    WriteFile(downloads.DatasheetPath(), datasheet);
    config.generated = {{"AndroidDatasheet.data.json", datasheet}, {"IosDatasheet.data.json", downloads.Datasheet(1)}};
    // Puts the plan back as well, since the manifest covers only the archives that are in the
    // plans.
    builder.Build({plans[config.name] = config});

    // Follows the other builds because it asks the builder for the references of every archive,
    // the configuration's included.
    builder.Build({{.name = ArchiveFormat::kManifestArchive,
                    .output = builtInPath(ArchiveFormat::kManifestArchive),
                    .generated = {{"Manifest.data.json", Compact(Manifest(plans, builder, downloads))}}}});
    RemoveLeftovers(shipped, outputs);
}

}  // namespace
}  // namespace vellmoor::packer

int main(int argc, char** argv) {
    // Set before the application object, which takes its locale from the environment; the programs
    // started later inherit it.
    qputenv("LC_ALL", "C.UTF-8");
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOptions(
        {{"source", "The source tree, which holds assets/ and tools/.", "DIR"},
         {"out", "The folder that ships with the game.", "DIR"},
         {"state", "Where to remember what has been packed.", "FILE"},
         {"font", "A font to pack.", "FILE"},
         {"without-testers", "Leaves out the testers' texts, for a build without the testers' tools."}});
    // Ends the process by itself for --help and for an unknown option. Missing options are
    // reported by PackAll.
    arguments.process(application);
    try {
        vellmoor::packer::PackAll(arguments);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
