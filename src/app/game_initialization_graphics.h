#pragma once

#include "engagement/i_privacy_policy_gdpr.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"
#include "ui/widgets/hud_widgets.h"

namespace vellmoor {

class DamagedSaveError;
class ILocalization;
class PlayerError;

// The loading screen, where the running game begins. When the game cannot start it stays up and says why, with the
// error in the log; for a damaged save it lets the player choose what becomes of it.
class GameInitializationGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(ProgressBarUpdater, progressBarUpdater)
    VIEW_REF(Label, debugLoadingText)
    VIEW_REF(QQuickItem, failurePanel)
    VIEW_REF(Label, failureText)
    VIEW_REF(Button, restoreButton)
    VIEW_REF(Button, afreshButton)
    VIEW_REF(Button, quitButton)

    // With `started`, start-up has begun before the loading screen was made, on saves found whole and in a data
    // folder that the game may use: the screen follows it from there.
    Task<> InitializeGame(std::optional<Task<>> started = {});
    // The first half of InitializeGame: runs start-up and counts the launch. A tool is not there to choose what
    // becomes of a damaged save, so this alone fails with it, the message on screen.
    Task<> LoadServices(std::optional<Task<>> started = {});

private:
    enum class Choice { Restore, StartAfresh, Quit };

    // Before anything opens the saves, so that the start-up can go on with whatever the player chooses.
    Task<> ResolveDamagedSaves();
    Routine ShowHowFarLoadingHasCome();
    // What a damage found later becomes: the start-up has opened the saves by then, so the game starts again after
    // the choice.
    Task<> Fail(std::exception_ptr failure);
    Task<> Show(PlayerError failure, bool isAboutADamagedSave);
    Task<Choice> NextChoice();
    Task<> LoadTextsIfNeeded();
    static Task<ConsentStatus> ReadConsentWhileLoading();
    static Task<> OpenFirstScreen(Task<ConsentStatus> consent);

    Ref<ILocalization> shippedTexts_;
    bool asksThePlayer_ = false;
    // Whether the start-up itself has begun: a player's error raised before it is a refusal, shown and logged already.
    bool hasStarted_ = false;
};

}  // namespace vellmoor
