#pragma once

#include <QJsonArray>
#include <set>

#include "cloud/cloudsave/ui/save_data_graphics.h"
#include "cloud/i_authentication_service.h"
#include "platform/system/diagnostics.h"
#include "platform/text/label.h"
#include "support/player/player.h"
#include "support/player/policy.h"
#include "support/two_devices_test.h"
#include "ui/screen_flow/screens.h"

// What a player does with the cloud save, by pointer alone, on the real screens.
namespace vellmoor::CloudPlay {

// The figures that one side of the conflict popup shows.
struct SavePanel {
    QString lastPlayed;
    QString adventures;
    QString progress;
};

// Whether the screen flow shows that popup now.
inline bool IsShown(const QString& popup) {
    return Diagnostics::Read("popups").toArray().contains(popup);
}

// Notes each screen and popup as it comes, so that a test can tell what the player was shown.
class Witness {
public:
    void Look() {
        for (const QJsonValue popup : Diagnostics::Read("popups").toArray()) seen.insert(popup.toString());
    }
    bool HasSeen(const QString& popup) const { return seen.contains(popup); }

    std::set<QString> seen;
};

// On the main menu or the campaign screen, taking taps, with no popup over it.
inline bool IsAtRest(GameHarness& game) {
    const QString screen = Player::Screen();
    return (screen == Screens::MainMenu || screen == Screens::WorldSelector) && Player::TopPopup().isEmpty() &&
           game.CanTap("settingsButton");
}

// From the start of the game, through the loading, the consent and whatever else comes, to the campaign screen taking
// taps. Nothing the player is asked about the cloud save is answered here: a conflict popup stops it.
inline void ReachCampaign(GameHarness& game, Player& player) {
    // The screen goes on showing what is new for a while after it first takes a tap.
    constexpr int kQuietLooks = 10;
    int quietLooks = 0;
    player.PlayUntil([&] {
        if (IsShown(Screens::CloudSaveConflictPopup)) throw Error("The player is asked which save to keep");
        const bool isThere = Player::Screen() == Screens::WorldSelector && game.CanTap("startAdventureButton");
        return (quietLooks = isThere ? quietLooks + 1 : 0) > kQuietLooks;
    });
}

inline Ref<Player> GreedyPlayer(GameHarness& game, int seed = 1) {
    return std::make_shared<Player>(game, Policy::Named("greedy", static_cast<quint32>(seed)));
}

// Steps until a sign-in, a sync or an upload has put a line with the text in the log `count` times in all.
inline void AwaitLogged(GameHarness& game, const QString& text, qsizetype count = 1, double seconds = 120) {
    game.RunUntil([&] { return game.Logged(text).size() >= count; }, '"' + text + '"', seconds);
}

// Each upload that reached the store says so in the log.
inline qsizetype Uploads(const GameHarness& game) {
    return game.Logged("Finished uploading 'CloudDatabase'").size();
}
inline void AwaitUploadAfter(GameHarness& game, qsizetype uploadsBefore) {
    AwaitLogged(game, "Finished uploading 'CloudDatabase'", uploadsBefore + 1);
}

// The settings popup, from the main menu or the campaign screen.
inline void OpenSettings(GameHarness& game) {
    if (Player::TopPopup() == Screens::SettingsPopup) return;
    game.Tap("settingsButton");
    game.RunUntil([&] { return Player::TopPopup() == Screens::SettingsPopup && !game.Find("LoadingOverlay"); },
                  "the settings");
}

// The text of the message on top, or empty.
inline QString MessageShown(GameHarness& game) {
    const auto* text = game.Find<Label>("GenericInfoPopup/infoText");
    return text && IsShown(Screens::GenericInfoPopup) ? text->Text() : QString();
}

// The word, once a run, that the cloud save cannot be read.
inline bool IsDamageTold(GameHarness& game) {
    return MessageShown(game).contains("cloud account is damaged");
}

inline void CloseMessage(GameHarness& game) {
    game.RunUntil([&] { return game.CanTap("GenericInfoPopup/okButton"); }, "the message");
    game.Tap("GenericInfoPopup/okButton");
    game.RunUntil([&] { return !IsShown(Screens::GenericInfoPopup); }, "the message to close");
}

// The same length, with the head of a page in the middle written over, as a broken disk or proxy leaves it.
inline QByteArray Damaged(QByteArray save) {
    constexpr int kPage = 4096;
    return save.replace(save.size() / kPage / 2 * kPage, 64, QByteArray(64, 'x'));
}

// Starts a device whose cloud save is damaged, and goes past the word of it to the main menu at rest.
inline void StartPastTheDamagedCloudSave(GameHarness& game) {
    game.IgnoreErrors("Remote Database|Storage");
    game.Start();
    game.RunUntil([&] { return IsDamageTold(game); }, "the word of the damaged cloud save", 300);
    CloseMessage(game);
    game.RunUntil([&] { return IsAtRest(game); }, "the main menu");
}

// The settings' link button: signs in with the games identity. Leaves the player on the main menu, where the link
// sends them when no conflict is to be settled.
inline void SignInFromSettings(GameHarness& game) {
    OpenSettings(game);
    game.Tap("signIn");
    CloseMessage(game);
    game.RunUntil([&] { return Player::Screen() == Screens::MainMenu && game.CanTap("settingsButton"); },
                  "the main menu after the link");
}

// The settings' logout button, answered yes.
inline void LogOutFromSettings(GameHarness& game) {
    OpenSettings(game);
    game.Tap("signOut");
    game.RunUntil([&] { return game.CanTap("GenericYesNoConfirmationPopup/confirmationButton"); }, "the question");
    game.Tap("GenericYesNoConfirmationPopup/confirmationButton");
    game.RunUntil([&] { return game.CanTap("signIn"); }, "the link button back");
    // The fresh anonymous account arrives a little later; a link asked for before it would be overtaken by it.
    game.RunUntil([] { return Get<IAuthenticationService>()->IsAnonymous(); }, "the fresh anonymous account");
}

inline SavePanel PanelOf(GameHarness& game, const QString& holder) {
    const auto text = [&](const QString& label) {
        const auto* item = game.Find<Label>(holder + '/' + label);
        return item ? item->Text() : QString();
    };
    return {text("lastPlayed"), text("adventures"), text("best")};
}

// Waits for the conflict popup and gives what it shows of the two saves: local first.
inline std::pair<SavePanel, SavePanel> AwaitConflict(GameHarness& game) {
    const auto isFilledIn = [&](const QString& panel) {
        const auto* shown = game.Find<SaveDataGraphics>(panel);
        return shown && shown->IsFilledIn();
    };
    game.RunUntil(
        [&] { return game.CanTap("remoteSave/choose") && isFilledIn("localSave") && isFilledIn("remoteSave"); },
        "the conflict popup");
    return {PanelOf(game, "localSave"), PanelOf(game, "remoteSave")};
}

// Chooses a side in the conflict popup and confirms it.
inline void ChooseSave(GameHarness& game, bool remote) {
    game.Tap(remote ? "remoteSave/choose" : "localSave/choose");
    game.RunUntil([&] { return game.CanTap("chosenSave/choose"); }, "the confirmation");
    game.Tap("chosenSave/choose");
    game.RunUntil([&] { return !IsShown(Screens::CloudSaveConflictPopup); }, "the conflict popup to close");
}

}  // namespace vellmoor::CloudPlay
