/*
 * Turns a sound source into an Ogg file by running a script, unless the cache already holds the
 * result. The file's name is a hash over the script, the source and the bases that it uses
 * directly or through other bases, so a change to one of these leads to a new file.
 */
#include "packer/sounds.h"

namespace vellmoor::packer {

Sounds::Sounds(const QString& sourceTree, const QString& cacheFolder)
    : script_(sourceTree + "/tools/render_sound.sh"),
      bases_(sourceTree + "/assets/sounds/_bases"),
      cache_(cacheFolder + "/sounds") {}

QStringList Sounds::SharedInputs() const {
    QStringList inputs{script_};
    for (const QFileInfo& base : bases_.entryInfoList(QDir::Files, QDir::Name)) inputs << base.filePath();
    return inputs;
}

void Sounds::AddWithBases(QCryptographicHash& hash, const QString& source, QStringList& seen) const {
    // Adds a base that is used twice only once, and ends the recursion when bases refer to each
    // other.
    if (seen.contains(source)) return;
    seen << source;
    const QByteArray text = ReadWholeFile(source);
    hash.addData(text);
    // The fourth word names the base: "base a b drone" leads to drone.sox in the bases folder.
    const QRegularExpression baseLine(R"(^\s*base\s+\S+\s+\S+\s+(\S+))", QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& line : baseLine.globalMatch(QString::fromUtf8(text))) {
        const QString base = bases_.filePath(line.captured(1) + ".sox");
        if (!QFile::exists(base)) throw Error(QString("%1: there is no base \"%2\"").arg(source, line.captured(1)));
        AddWithBases(hash, base, seen);
    }
}

QString Sounds::Render(const QString& source) const {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(ReadWholeFile(script_));
    QStringList seen;
    AddWithBases(hash, source, seen);
    const QString rendered = cache_.filePath(hash.result().toHex() + ".ogg");
    if (QFile::exists(rendered)) return rendered;

    // Another packer may be rendering the same sound. Both get the same bytes, and the file appears whole.
    const QTemporaryDir work;
    // Rendered outside the cache, so a script that fails leaves nothing there under the final
    // name.
    RunProgram(script_, {source, work.filePath("sound.ogg")});
    WriteFile(rendered, ReadWholeFile(work.filePath("sound.ogg")));
    return rendered;
}

}  // namespace vellmoor::packer
