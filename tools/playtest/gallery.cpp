#include "playtest/gallery.h"

#include "platform/text/label.h"
#include "playtest/subcommand.h"

namespace vellmoor {
namespace {

// Long enough for a popup to have opened.
constexpr double kSettleSeconds = 1;

QString pathStem;
bool hasPages = false;

std::map<QString, GalleryShot>& Shots() {
    static std::map<QString, GalleryShot> shots;
    return shots;
}

void Save(GameHarness& game, const QString& path) {
    if (!game.Screenshot().save(path)) throw Error("Cannot write " + path);
    for (Label* label : game.FindAll<Label>()) {
        if (label->Overflowed()) Log::Error(Format("{0}: no room for the text \"{1}\"", path, label->Text()));
    }
}

int Take(const GalleryShot& shot, const Invocation& invocation) {
    HarnessOptions options = invocation.options;
    options.language = invocation.arguments.value("language");
    BattleHarness game(options);
    game.InstallDownloads();
    if (shot.boots) game.Boot();
    shot.pose(game);
    if (!hasPages) {
        game.Advance(kSettleSeconds);
        Save(game, pathStem + ".png");
    }
    game.Shutdown();
    return game.UnexpectedErrors().isEmpty() ? 0 : 1;
}

void Gallery(Invocation& invocation) {
    const QString folder = invocation.arguments.value("out");
    if (folder.isEmpty() || !QDir().mkpath(folder)) throw Error("--out needs a folder that can be written");
    const QRegularExpression wanted(invocation.arguments.value("only"));

    QJsonArray screens;
    QJsonArray failed;
    for (const auto& [name, shot] : Shots()) {
        if (!name.contains(wanted)) continue;
        pathStem = folder + '/' + name;
        const bool isTaken = RunInNewProcess([&] { return Take(shot, invocation); }) == 0;
        (isTaken ? screens : failed) << name;
    }
    invocation.report = {{"screens", screens}, {"failed", failed}};
    invocation.failed = !failed.isEmpty();
}

const Subcommand gallery("gallery", "saves a picture of every screen and popup",
                         {{"out", "Where the pictures go.", "DIR"},
                          {"language", "The device's language.", "L", "en"},
                          {"only", "Only the pictures whose name matches.", "PATTERN"}},
                         Gallery);

}  // namespace

GalleryShot::GalleryShot(const QString& name, bool boots, std::function<void(BattleHarness&)> pose)
    : boots(boots), pose(std::move(pose)) {
    if (!Shots().emplace(name, *this).second) qFatal("Two gallery pictures are called %s", qPrintable(name));
}

void GalleryShot::SavePage(GameHarness& game, const QString& page) {
    // A page saved twice would silently hide the first.
    static QSet<QString> saved;
    const QString path = pathStem + '-' + page + ".png";
    if (saved.contains(path)) throw Error("Two gallery pages are called " + path);
    saved << path;
    hasPages = true;
    Save(game, path);
}

}  // namespace vellmoor
