/*
 * Turns archive plans into sealed archive files and skips those whose inputs have not changed.
 * Build compares a stamp of each plan with the one kept in the state, renders the sounds of the
 * outdated plans, then packs them: sources are converted by file name, gathered under unique asset
 * names, compiled into a resource and sealed. The state also keeps which archives each one refers
 * to, so References can answer for skipped archives too. It is loaded at construction, changed
 * under a lock by the parallel packs, and written once at the end of Build.
 */
#include "packer/archive_builder.h"

#include "packer/texts.h"
#include "platform/assets/archive_format.h"

namespace vellmoor::packer {
namespace {

// Walks the value to any depth. Qt's conversions give an empty result for a value of another type,
// so just the part that fits does anything. A text "@a/b/c" adds the archive "a/b"; one without a
// slash adds nothing. Repeats are left for the caller to remove.
void CollectReferences(const QJsonValue& value, QStringList& archives) {
    const QString text = value.toString();
    if (text.startsWith('@') && text.contains('/')) archives << text.sliced(1).section('/', 0, -2);
    for (const QJsonValue element : value.toArray()) CollectReferences(element, archives);
    for (const QJsonValue field : value.toObject()) CollectReferences(field, archives);
}

Files SplitAssets(const QString& source) {
    const QJsonObject assets = ReadJsonObject(source);
    Files files;
    for (const QString& name : assets.keys()) {
        if (!assets[name].isObject()) throw Error(QString("%1, %2: expected an object").arg(source, name));
        // The extension is appended to this name, so a dot inside it would blur where the name
        // ends.
        if (name.contains('.')) throw Error(QString("%1, %2: a name has no dot").arg(source, name));
        files[name + ".json"] = Compact(assets[name].toObject());
    }
    return files;
}

// The first resource format has no time stamps, so the same files always give the same bytes.
QByteArray CompileResource(const Files& files) {
    // With no files there is nothing to compile, and the result is empty bytes.
    if (files.isEmpty()) return {};
    const QTemporaryDir work;
    QString entries;
    int count = 0;
    for (const auto& [name, bytes] : files.asKeyValueRange()) {
        // Files on disk get plain numbers and the real name travels in the alias, so an asset name
        // need not be a valid file name here.
        QFile file(work.filePath(QString::number(++count)));
        // Writes are buffered, so a full disk may show up only at the flush.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.flush()) {
            throw Error(file.fileName() + ": " + file.errorString());
        }
        entries += QString("<file alias=\"%1\">%2</file>").arg(name.toHtmlEscaped(), QString::number(count));
    }
    WriteFile(work.filePath("files.qrc"), "<RCC><qresource>" + entries.toUtf8() + "</qresource></RCC>");
    // Runs inside the temporary folder because the listing names its files relative to it.
    RunProgram(VELLMOOR_RCC, {"--binary", "--format-version=1", "--compress-algo=zlib", "files.qrc", "-o", "resource"},
               work.path());
    return ReadWholeFile(work.filePath("resource"));
}

}  // namespace

ArchiveBuilder::ArchiveBuilder(const QString& sourceTree, const QString& cacheFolder, QString stateFile)
    : sounds_(sourceTree, cacheFolder), icons_(sourceTree, cacheFolder), stateFile_(std::move(stateFile)) {
    // Without a state file the state stays empty, no stamp matches, and every plan is packed.
    if (QFile::exists(stateFile_)) state_ = QJsonDocument::fromJson(ReadWholeFile(stateFile_)).object();
}

// Hashes names, sizes and modification times instead of contents, which keeps the check quick. The
// packer's own executable counts as an input, so a rebuilt packer makes all archives outdated.
QString ArchiveBuilder::Stamp(const ArchivePlan& plan) const {
    QStringList inputs = plan.sources + QStringList{QCoreApplication::applicationFilePath()};
    if (std::ranges::any_of(plan.sources, Sounds::IsSource)) inputs << sounds_.SharedInputs();
    if (!plan.sources.filter(".icons.json").isEmpty()) inputs << icons_.PalettesFile();

    QByteArray facts;
    QDataStream stream(&facts, QIODevice::WriteOnly);
    for (const QString& input : inputs) {
        const QFileInfo file(input);
        stream << file.fileName() << file.size() << file.fileTime(QFile::FileModificationTime).toMSecsSinceEpoch();
    }
    // Just the last two parts of the output path count, "x/y/z" giving "y/z", so moving the whole
    // tree does not by itself change the stamp.
    stream << plan.generated << plan.output.section('/', -2);
    return ArchiveFormat::Checksum(facts).toHex();
}

Files ArchiveBuilder::Convert(const QString& source) {
    const QString fileName = QFileInfo(source).fileName();
    if (Sounds::IsSource(source)) {
        return {{ArchiveFormat::AssetNameOf(fileName) + ".ogg", ReadWholeFile(sounds_.Render(source))}};
    }
    // The two longer endings also end in ".json", so they have to be tested before the general
    // case.
    if (source.endsWith(".icons.json")) return icons_.Draw(source);
    if (source.endsWith(".assets.json")) return SplitAssets(source);
    // The parsed value is dropped; the archive gets the file's own bytes.
    if (source.endsWith(".json")) ReadJson(source);
    // Remote defaults and their schemas are plain JSON by nature.
    if (source.contains("/assets/remote-config/")) {
        return {{ArchiveFormat::AssetNameOf(fileName) + ".data.json", ReadWholeFile(source)}};
    }
    return {{fileName, ReadWholeFile(source)}};
}

Files ArchiveBuilder::Contents(const ArchivePlan& plan) {
    Files contents;
    QHash<QString, QString> origins;
    // Names are compared without regard to the file name's ending, so two files of different kinds
    // still clash if they give the same asset name. The exchange records the new origin and
    // returns the earlier one, which is empty for a name not met before.
    const auto add = [&](const Files& files, const QString& origin) {
        for (const auto& [fileName, bytes] : files.asKeyValueRange()) {
            const QString name = ArchiveFormat::AssetNameOf(fileName);
            if (name.isEmpty() || fileName.contains('/')) throw Error(origin + ": no asset can be called " + fileName);
            const QString earlier = std::exchange(origins[name], origin);
            if (!earlier.isEmpty()) throw Error(QString("%1: \"%2\" is already in %3").arg(origin, name, earlier));
            contents[fileName] = bytes;
        }
    };

    add(plan.generated, "the generated files");
    QStringList texts;
    for (const QString& source : plan.sources) {
        // Texts are held back and merged together, since several sources make up one result.
        if (IsTextSource(plan.name, source)) {
            texts << source;
        } else {
            add(Convert(source), source);
        }
    }
    if (!texts.isEmpty()) add(MergeTexts(texts), "the merged texts");
    return contents;
}

void ArchiveBuilder::Pack(const ArchivePlan& plan, const QString& stamp) {
    const Files contents = Contents(plan);
    QStringList references;
    for (const auto& [fileName, bytes] : contents.asKeyValueRange()) {
        if (ArchiveFormat::IsTypedJson(fileName))
            CollectReferences(QJsonDocument::fromJson(bytes).object(), references);
    }
    references.removeDuplicates();
    WriteFile(plan.output, ArchiveFormat::Seal(CompileResource(contents)));

    // Packs run side by side and share the state, so the lock is needed, but it covers this update
    // alone. The stamp is recorded after the output is written: an error thrown earlier leaves the
    // old stamp, and the next build packs again.
    const QMutexLocker lock(&stateMutex_);
    state_[plan.name] = QJsonObject{{"stamp", stamp}, {"references", QJsonArray::fromStringList(references)}};
}

void ArchiveBuilder::Build(const QList<ArchivePlan>& plans) {
    std::vector<std::function<void()>> renders;
    std::vector<std::function<void()>> packs;
    for (const ArchivePlan& plan : plans) {
        const QString stamp = Stamp(plan);
        // The stamp alone is not enough: an output that was deleted must be made again.
        if (state_.value(plan.name)["stamp"] == stamp && QFile::exists(plan.output)) continue;
        // The plan is captured by reference to the caller's list, so the jobs must finish before
        // Build returns; the stamp is local to the loop and is copied.
        packs.push_back([this, &plan, stamp] { Pack(plan, stamp); });
        for (const QString& source : plan.sources) {
            if (Sounds::IsSource(source)) renders.push_back([this, source] { sounds_.Render(source); });
        }
    }
    // Sounds take longest, and spread over the cores better one by one than archive by archive.
    RunInParallel(renders);
    RunInParallel(packs);
    // Writes the whole state, with the entries of skipped plans and of archives outside this list.
    WriteFile(stateFile_, Compact(state_));
}

QStringList ArchiveBuilder::References(const QString& archive) const {
    // An archive that the state does not know gives an empty list.
    return state_[archive]["references"].toVariant().toStringList();
}

}  // namespace vellmoor::packer
