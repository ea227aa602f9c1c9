/*
 * Checks that pictures, sounds and the picture addresses written in QML can be used. The sound
 * rule first follows each catalogue entry to its clips, then measures every .ogg file through
 * PeakOf.
 */
#include <sndfile.h>

#include <QSvgRenderer>

#include "core/audio/sound_library.h"
#include "platform/assets/picture.h"
#include "platform/system/error.h"
#include "playtest/content_check.h"

namespace vellmoor {
namespace {

// The largest sample, where 1 is full scale.
double PeakOf(const QByteArray& ogg) {
    QTemporaryFile file;
    // libsndfile opens the file by its name, so the bytes must have left Qt's buffer by then.
    if (!file.open() || file.write(ogg) < 0 || !file.flush()) throw Error("Cannot write a temporary file");
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(qPrintable(file.fileName()), SFM_READ, &format),
                                                            sf_close);
    double peak = 0;
    // A file that cannot be opened as sound keeps the peak of 0 and is reported below as silent.
    if (sound) sf_command(sound.get(), SFC_CALC_NORM_SIGNAL_MAX, &peak, sizeof peak);
    return peak;
}

}  // namespace

CONTENT_CHECK("pictures") {
    for (const auto& [address, file] : content.Files(".svg")) {
        content.Require(QSvgRenderer(file->Bytes).isValid(), address, "is not valid SVG");
        Picture::NaturalSize(address);
    }
}

// Finds the addresses that are written out whole, also in views that no test opens.
CONTENT_CHECK("pictures in QML") {
    const QStringList archives = Archives::Names();
    // In "cards/icons/sword" the first capture is the whole address and the second is
    // "cards/icons". A string followed by a plus sign is only the start of an address and is left
    // out.
    const QRegularExpression address(R"re("(([\w/-]+)/[\w-]+)"(?!\s*\+))re");
    for (const QFileInfo& file : QDir(":/qml/Vellmoor").entryInfoList({"*.qml"})) {
        const QString qml = QResource(file.filePath()).uncompressedData();
        for (const QRegularExpressionMatch& match : address.globalMatch(qml)) {
            // Strings whose front part is no archive are other text with a slash, and a string
            // that is itself an archive's name points to no asset.
            if (!archives.contains(match.captured(2)) || archives.contains(match.captured(1))) continue;
            content.Require(Archives::Exists(match.captured(1)), file.fileName(), "there is no " + match.captured());
        }
    }
}

CONTENT_CHECK("sounds") {
    for (const auto& [address, library] : content.All<SoundLibrary>()) {
        for (const SoundEntry& sound : library->SoundCatalog) {
            const QString where = address + ", " + sound.Name;
            content.Require(!sound.SoundClipsNames.isEmpty(), where, "has no clip");
            for (const QString& clip : sound.SoundClipsNames) {
                content.Require(Archives::Exists(sound.BundleName + '/' + clip), where, "lacks its clip " + clip);
            }
        }
    }
    for (const auto& [address, file] : content.Files(".ogg")) {
        const double peak = PeakOf(file->Bytes);
        content.Require(peak > 0.01, address, "is silent");
        content.Require(peak < 1, address, "clips");
    }
}

}  // namespace vellmoor
