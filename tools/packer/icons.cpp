/*
 * Draws one SVG picture for each entry of an icon file: families and short forms are first spelled
 * out to an icon with two colours, then the icon's shapes are put into a fixed picture template.
 * The shapes come from a pinned npm package, which is downloaded once into the cache folder and
 * then held in memory. That set and a failed download's message are shared between threads under
 * one mutex, while the palettes are read anew for every drawing.
 */
#include "packer/icons.h"

namespace vellmoor::packer {
namespace {

constexpr char kPackage[] = "@iconify-json/game-icons";
// The version is part of the cached file's name, so changing it brings a new download. The
// checksum has to change with it, in lower-case hexadecimal as toHex() writes it.
constexpr char kVersion[] = "1.2.4";
constexpr char kSha256[] = "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4";

// The set's icons fill 512 x 512; the margin is for the outline.
constexpr char kPicture[] =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="-16 -16 544 544" fill-rule="nonzero">
<defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="%1"/><stop offset="1" stop-color="%2"/>
</linearGradient></defs>
<g fill="#1d1426" stroke="#1d1426" stroke-width="44" stroke-linejoin="round" stroke-linecap="round">%3</g>
<g fill="url(#g)">%3</g>
</svg>
)svg";

// Spells out the short form, "icon" or "icon palette".
QJsonObject Expand(const QJsonValue& entry, const QJsonObject& palettes, const QString& place) {
    if (!entry.isString()) return entry.toObject();
    // "sword gold" gives the icon "sword" in the palette "gold", and "sword" alone takes "cream".
    const QString palette = entry.toString().contains(' ') ? entry.toString().section(' ', 1) : "cream";
    if (!palettes.contains(palette)) throw Error(QString("%1: there is no palette \"%2\"").arg(place, palette));
    // A palette that is a list becomes an empty object here, which leaves only the icon, and Draw
    // then rejects the entry for its size. This is what happens to a list named inside another
    // list.
    QJsonObject expanded = palettes[palette].toObject();
    expanded["icon"] = entry.toString().section(' ', 0, 0);
    return expanded;
}

// An entry whose palette is a list of palettes stands for one entry in each, named "<name>_<palette>".
QJsonObject ExpandFamilies(QJsonObject entries, const QJsonObject& palettes) {
    // keys() is a copy, so entries can be removed and added during the loop. With "warm" standing
    // for ["red", "gold"], "axe": "sword warm" becomes "axe_red": "sword red" and "axe_gold":
    // "sword gold".
    for (const QString& name : entries.keys()) {
        const QString entry = entries.value(name).toString();
        const QJsonArray family = palettes[entry.section(' ', 1)].toArray();
        if (!family.isEmpty()) entries.remove(name);
        for (const QJsonValue& palette : family) {
            entries[name + '_' + palette.toString()] = entry.section(' ', 0, 0) + ' ' + palette.toString();
        }
    }
    return entries;
}

}  // namespace

Icons::Icons(const QString& sourceTree, const QString& cacheFolder)
    : palettesFile_(sourceTree + "/assets/_packer/palettes.json"),
      iconSetFile_(cacheFolder + "/game-icons-" + kVersion + ".json") {}

void Icons::Fetch() const {
    const QTemporaryDir work;
    RunProgram("npm", {"pack", "--ignore-scripts", QString(kPackage) + '@' + kVersion}, work.path());
    const QString tarball = work.filePath(QDir(work.path()).entryList({"*.tgz"}).value(0));
    // Compared before anything is unpacked, so another tarball never reaches the cache.
    if (QCryptographicHash::hash(ReadWholeFile(tarball), QCryptographicHash::Sha256).toHex() != kSha256) {
        throw Error(QString("The download of %1 is not the pinned one").arg(kPackage));
    }
    RunProgram("tar", {"xzf", tarball, "package/icons.json"}, work.path());
    WriteFile(iconSetFile_, ReadWholeFile(work.filePath("package/icons.json")));
}

QJsonObject Icons::IconSet() {
    // Held during the download too: other threads wait for that one instead of starting their own.
    const QMutexLocker lock(&mutex_);
    if (iconSet_.isEmpty()) {
        // A failed download is not tried again for each archive that draws icons: it is slow to fail.
        if (!fetchFailure_.isEmpty()) throw Error(fetchFailure_);
        if (!QFile::exists(iconSetFile_)) {
            try {
                Fetch();
            } catch (const std::exception& error) {
                fetchFailure_ = error.what();
                throw;
            }
        }
        iconSet_ = QJsonDocument::fromJson(ReadWholeFile(iconSetFile_))["icons"].toObject();
    }
    return iconSet_;
}

Files Icons::Draw(const QString& source) {
    const QJsonObject palettes = ReadJsonObject(palettesFile_);
    const QJsonObject entries = ExpandFamilies(ReadJsonObject(source), palettes);
    const QJsonObject iconSet = IconSet();
    const QRegularExpression colour("^#[0-9a-fA-F]{6}$");

    Files pictures;
    for (const QString& name : entries.keys()) {
        const QString place = source + ", " + name;
        const QJsonObject entry = Expand(entries[name], palettes, place);
        const QString icon = entry["icon"].toString();
        const QString top = entry["top"].toString();
        const QString bottom = entry["bottom"].toString();
        // Exactly "icon", "top" and "bottom" may be there, so a misspelt or extra key is an error
        // and not ignored.
        if (entry.size() != 3 || !top.contains(colour) || !bottom.contains(colour)) {
            throw Error(place + R"(: expected "icon palette", or "icon" with "top" and "bottom" as "#rrggbb")");
        }
        if (!iconSet.contains(icon)) throw Error(QString("%1: there is no icon \"%2\"").arg(place, icon));
        // Without a fill of their own the shapes take that of the group around them: the dark
        // outline in the first, the gradient in the second.
        const QString shapes = iconSet[icon]["body"].toString().remove(R"( fill="currentColor")");
        // One call fills all the places in a single pass, so a "%1" within the shapes would stay
        // as it is.
        pictures[name + ".svg"] = QString(kPicture).arg(top, bottom, shapes).toUtf8();
    }
    return pictures;
}

}  // namespace vellmoor::packer
