#include "playtest/gallery.h"

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "economy/i_energy_service.h"
#include "platform/text/label.h"
#include "playtest/crowded_rows.h"
#include "playtest/subcommand.h"
#include "ui/hud/global_hud.h"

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

// A wallet's own text, or a list's, which scrolls under the wallets as lists do.
bool IsInWalletOrList(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (qobject_cast<const WalletSetup*>(item) || item->inherits("QQuickFlickable")) return true;
    }
    return false;
}

// A screen's or a popup's title: the kit's Title, not a button's caption.
bool IsTitle(const Label* label) {
    return QString(label->metaObject()->className()).startsWith("Title_QML");
}

// Whether `upper` is drawn over `lower`: where their branches part, the one of `upper` has the higher order, or the
// same order and comes later. A popup is drawn over the counters beneath it, which then cover none of its title.
bool IsDrawnOver(const QQuickItem* upper, const QQuickItem* lower) {
    std::vector<const QQuickItem*> ups;
    std::vector<const QQuickItem*> lows;
    for (const QQuickItem* item = upper; item; item = item->parentItem()) ups.insert(ups.begin(), item);
    for (const QQuickItem* item = lower; item; item = item->parentItem()) lows.insert(lows.begin(), item);
    std::size_t shared = 0;
    while (shared < ups.size() && shared < lows.size() && ups[shared] == lows[shared]) ++shared;
    if (shared == 0 || shared == ups.size() || shared == lows.size()) return true;
    const QQuickItem* up = ups[shared];
    const QQuickItem* low = lows[shared];
    if (up->z() != low->z()) return up->z() > low->z();
    const QList<QQuickItem*> siblings = ups[shared - 1]->childItems();
    return siblings.indexOf(const_cast<QQuickItem*>(up)) > siblings.indexOf(const_cast<QQuickItem*>(low));
}

QRectF SceneRect(QQuickItem* item, const QRectF& rect) {
    return item->mapRectToScene(rect);
}

// The wallets at the top keep clear of every screen's title, at every window shape.
void CheckTitlesClearOfWallets(GameHarness& game, const QString& path) {
    std::vector<WalletSetup*> wallets;
    for (WalletSetup* wallet : game.FindAll<WalletSetup>()) {
        if (IsSeen(wallet)) wallets.push_back(wallet);
    }
    for (Label* label : game.FindAll<Label>()) {
        if (!IsTitle(label) || label->Text().isEmpty() || !IsSeen(label) || IsInWalletOrList(label)) continue;
        const QRectF text = SceneRect(label, label->boundingRect());
        const auto covers = [&](WalletSetup* wallet) {
            return IsDrawnOver(wallet, label) && SceneRect(wallet, wallet->boundingRect()).intersects(text);
        };
        if (std::ranges::any_of(wallets, covers))
            Log::Error(Format("{0}: the title \"{1}\" lies under the counters", path, label->Text()));
    }
}

void Save(GameHarness& game, const QString& path) {
    if (!game.Screenshot().save(path)) throw Error("Cannot write " + path);
    for (Label* label : game.FindAll<Label>()) {
        if (label->Overflowed()) Log::Error(Format("{0}: no room for the text \"{1}\"", path, label->Text()));
    }
    CheckTitlesClearOfWallets(game, path);
    for (const QString& finding : CrowdedRows(game.VisibleItems())) Log::Error(Format("{0}: {1}", path, finding));
}

// The tall window that the game is drawn for, the same at twice the size (a phone's full screen), and a wide one,
// whose sides show the screen's own backdrop.
const QList<QSize> kWindows = {{540, 960}, {1080, 1920}, {1280, 720}};

QString FolderFor(const QString& folder, QSize window) {
    if (window == kWindows.front()) return folder;
    return QString("%1/%2x%3").arg(folder).arg(window.width()).arg(window.height());
}

// The counters of a player far on: energy beside the coins and crystals, and balances of many digits. A picture that
// sets a balance of its own keeps it.
void FillWalletsAsFarOn(GameHarness& game) {
    game.Await(Get<IEnergyService>()->UnlockEnergyWallet());
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1248350, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 12480, "gallery");
    Get<ICredits>()->SetCredits(Credits::Energy, Get<IEnergyService>()->GetMaxEnergy(), "gallery");
}

int Take(const GalleryShot& shot, const Invocation& invocation, QSize window) {
    HarnessOptions options = invocation.options;
    options.language = invocation.arguments.value("language");
    options.window = window;
    BattleHarness game(options);
    game.InstallDownloads();
    if (shot.boots) {
        game.Boot();
        if (invocation.arguments.isSet("far-on")) FillWalletsAsFarOn(game);
    }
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
    const bool isTallOnly = invocation.arguments.isSet("tall-only");

    QJsonArray screens;
    QJsonArray failed;
    for (const QSize window : kWindows) {
        if (isTallOnly && window != kWindows.front()) continue;
        const QString shapeFolder = FolderFor(folder, window);
        if (!QDir().mkpath(shapeFolder)) throw Error("Cannot make " + shapeFolder);
        for (const auto& [name, shot] : Shots()) {
            if (!name.contains(wanted)) continue;
            pathStem = shapeFolder + '/' + name;
            const bool isTaken = RunInNewProcess([&] { return Take(shot, invocation, window); }) == 0;
            (isTaken ? screens : failed) << QDir(folder).relativeFilePath(pathStem);
        }
    }
    invocation.report = {{"screens", screens}, {"failed", failed}};
    invocation.failed = !failed.isEmpty();
}

const Subcommand gallery("gallery", "saves a picture of every screen and popup",
                         {{"out", "Where the pictures go.", "DIR"},
                          {"language", "The device's language.", "L", "en"},
                          {"only", "Only the pictures whose name matches.", "PATTERN"},
                          {"tall-only", "Only at 540 x 960, not also at 1080 x 1920 and 1280 x 720 (in subfolders)."},
                          {"far-on",
                           "With the counters of a player far on: energy beside the coins and crystals, and "
                           "large balances, unless a picture sets its own."}},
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
