#include "app/game_initialization_graphics.h"

#include "analytics/i_analytics.h"
#include "app/game_initialization.h"
#include "content/localization/corvel_localization_wrapper.h"
#include "core/audio/sound_library.h"
#include "core/audio/sound_names.h"
#include "core/constants/analytics_constants.h"
#include "core/constants/game_constants.h"
#include "core/logging/i_logger.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "platform/assets/archive.h"
#include "platform/async/frame_loop.h"
#include "platform/engine.h"
#include "platform/scene/view.h"
#include "platform/services/device.h"
#include "platform/system/application.h"
#include "platform/system/data_folder.h"
#include "storage/save_files.h"
#include "storage/system_dao.h"
#include "ui/hud/global_hud.h"
#include "ui/hud/global_layers.h"
#include "ui/popups/save_trouble_notice.h"
#include "ui/screen_flow/screens.h"
#include "ui/settings/popup_privacy_policy_gdpr_graphics.h"

namespace vellmoor {
namespace {

namespace Properties = AnalyticsConstants::UserProperties;

constexpr auto kFailedToInitializeError =
    "Something went wrong with the initialization process. Check logs for more details";

// The main menu's music would be read from the disk in the menu's first frame: it is read in loading's wait instead,
// once that has begun. Its archive stays, as it would once the menu had played it; a failure is met again by the menu.
Task<> ReadTheTitleMusicAhead() {
    co_await NextFrame();
    co_await NextFrame();
    try {
        const Ref<SoundLibrary> library = co_await SoundLibrary::Load();
        co_await library->GetAudioClipsOfAName(SoundNames::UIBGM);
    } catch (const std::exception&) {
    }
}

}  // namespace

Task<> GameInitializationGraphics::InitializeGame(std::optional<Task<>> started) {
    asksThePlayer_ = true;
    // The screen stays on while the game runs.
    Device::KeepScreenAwake();
    // The first screens are compiled on the loader thread while loading waits, so that they show as soon as it ends;
    // the items of the main menu and of the currency bar over every screen are made in that wait too.
    ViewTree::PrepareInstance(Screens::MainMenu);
    ViewTree::PrepareInstance(GlobalHud::kCanvas);
    ReadTheTitleMusicAhead();
    ViewTree::PrepareTemplate(Screens::WorldSelector);
    const Task<ConsentStatus> consent = ReadConsentWhileLoading();
    std::exception_ptr failure;
    try {
        const FrameLoop::Patience loading;
        co_await LoadServices(std::move(started));
        co_await OpenFirstScreen(consent);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) co_await Fail(failure);
}

Task<> GameInitializationGraphics::LoadServices(std::optional<Task<>> started) {
    const FrameLoop::Patience loading;
    // The bar is drawn full until loading reports, and a game that stops before it must not look loaded.
    progressBarUpdater->UpdateProgress(0);
    if (!started) {
        if (const PlayerError* refusal = Engine::StartUpRefusal()) {
            co_await Show(*refusal, false);
            throw *refusal;
        }
        co_await ResolveDamagedSaves();
        SaveTroubleNotice::Watch();
    }
    hasStarted_ = true;
    GameInitialization::LoadingProgressAction.Subscribe(progressBarUpdater, &ProgressBarUpdater::UpdateProgress);
    GameInitialization::LoadingTextAction.Subscribe(debugLoadingText, &Label::SetText);
    // Begun before this screen was made, start-up has reported its first steps to no one: the screen shows where it is.
    if (started) Start(ShowHowFarLoadingHasCome());
    co_await (started ? *started : GameInitialization::Run());
    SaveTroubleNotice::ScreensAreReady();
    GlobalLayers::MakeAll();

    co_await SystemDao::IncrementSessionCounter();
    co_await SystemDao::UpdateSessionDatesIncrementDaysPlayed();
    const SystemDao system = co_await SystemDao::GetSystemData();
    Get<IAnalytics>()->SetUserProperty(Properties::CumulativeSessions, QString::number(system.Sessions));
    Get<IAnalytics>()->SetUserProperty(Properties::CumulativeDaysPlayed, QString::number(system.CumulativeDaysPlayed));
}

// In the next frame: the first, which brings up the window, draws the screen as it was made.
Routine GameInitializationGraphics::ShowHowFarLoadingHasCome() {
    co_await NextFrame();
    progressBarUpdater->UpdateProgress(GameInitialization::LoadingProgress);
    debugLoadingText->SetText(GameInitialization::LoadingText);
}

Task<> GameInitializationGraphics::ResolveDamagedSaves() {
    bool restored = false;
    std::optional<PlayerError> refusal;
    for (const QString& path : GameConstants::Persistence::SavePaths()) {
        while (!refusal) {
            std::optional<DamagedSaveError> damage;
            try {
                SaveFiles::Check(path);
            } catch (const DamagedSaveError& error) {
                damage = error;
            } catch (const NewerSaveError& error) {
                // Only a newer game may play it: the player updates, and nothing here is a choice.
                refusal = error;
            }
            if (!damage) break;
            co_await Show(*damage, asksThePlayer_);
            if (!asksThePlayer_) throw *damage;
            const Choice choice = co_await NextChoice();
            if (choice == Choice::Quit) {
                Application::Quit(1);
                throw *damage;
            }
            restored = restored || choice == Choice::Restore;
            choice == Choice::Restore ? SaveFiles::Restore(*damage) : SaveFiles::StartAfresh(*damage);
            SaveFiles::Forget(*damage);
        }
    }
    // A copy that the player protected comes back read-only: the folder is checked again, as at the start, so that
    // nothing is played on a save that cannot be written.
    try {
        if (restored && !refusal) DataFolder::Check(Application::DataFolder());
    } catch (const PlayerError& error) {
        refusal = error;
    }
    if (refusal) {
        LogError(refusal->what());
        co_await Show(*refusal, false);
        throw *refusal;
    }
    failurePanel->setVisible(false);
}

Task<> GameInitializationGraphics::Fail(std::exception_ptr failure) {
    if (Application::IsQuitRequested()) co_return;  // The player has chosen to quit.
    std::optional<DamagedSaveError> damage;
    std::optional<PlayerError> shown;
    bool isRefusal = false;
    try {
        std::rethrow_exception(failure);
    } catch (const DamagedSaveError& error) {
        damage = error;
        shown = error;
    } catch (const DamagedInstallationError& error) {
        // Found while loading, where nothing was shown yet.
        LogError(error.what());
        shown = error;
    } catch (const PlayerError& error) {
        // A refusal before the start has begun has been logged and shown already; what a step of the start raised
        // has its own words for the player.
        isRefusal = !hasStarted_;
        if (!isRefusal) {
            LogError(error.what());
            shown = error;
        }
    } catch (const std::exception& error) {
        LogError(error.what());
        shown = PlayerError("startup_failed", {Application::LogPath()}, error.what());
    } catch (...) {
        LogError("A failure of an unknown kind");
        shown = PlayerError("startup_failed", {Application::LogPath()}, "a failure of an unknown kind");
    }
    // However the player is told, the log says that the start failed.
    if (!isRefusal) LogError(kFailedToInitializeError);
    if (shown) co_await Show(*shown, damage.has_value());
    const Choice choice = co_await NextChoice();
    if (choice == Choice::Quit) co_return Application::Quit(1);
    choice == Choice::Restore ? SaveFiles::Restore(*damage) : SaveFiles::StartAfresh(*damage);
    Application::Restart();
}

Task<> GameInitializationGraphics::Show(PlayerError failure, bool isAboutADamagedSave) {
    co_await LoadTextsIfNeeded();
    failureText->ClearValues();
    failureText->SetKey(failure.key);
    FormatArgs values;
    // A path may break after any of its slashes, so that a long one wraps instead of shrinking the whole message.
    for (const QString& value : failure.values)
        values.emplace_back(value.toHtmlEscaped().replace(u'/', QStringLiteral(u"/\u200b")));
    failureText->InsertValues(values);
    restoreButton->setVisible(isAboutADamagedSave);
    afreshButton->setVisible(isAboutADamagedSave);
    failurePanel->setVisible(true);
}

Task<GameInitializationGraphics::Choice> GameInitializationGraphics::NextChoice() {
    const TaskSource<Choice> chosen;
    const Lifetime asking("the player's choice at start-up");
    restoreButton->OnClick.Subscribe(asking, [chosen] { chosen.SetResult(Choice::Restore); });
    afreshButton->OnClick.Subscribe(asking, [chosen] { chosen.SetResult(Choice::StartAfresh); });
    quitButton->OnClick.Subscribe(asking, [chosen] { chosen.SetResult(Choice::Quit); });
    co_return co_await chosen.AsTask();
}

// The localization service may be what failed, or not be there yet.
Task<> GameInitializationGraphics::LoadTextsIfNeeded() {
    if (TextSource::Lookup && !TextSource::Lookup("startup_button_quit").isEmpty()) co_return;
    shippedTexts_ = co_await CorvelLocalizationWrapper::CreateUnsaved();
}

// The consent is kept on this device alone, where no cloud save reaches, and nothing else asks for it while the game
// loads: it is read as soon as its service is there, in loading's wait, and the first screen waits for that answer.
Task<ConsentStatus> GameInitializationGraphics::ReadConsentWhileLoading() {
    co_await Until([] { return GameServices::GetService<IPrivacyPolicyGDPR>() != nullptr; });
    co_return co_await Get<IPrivacyPolicyGDPR>()->GetConsent();
}

Task<> GameInitializationGraphics::OpenFirstScreen(Task<ConsentStatus> consent) {
    if (co_await consent != ConsentStatus::NotAnswered) {
        co_await MainMenuGraphics::Open();
        co_return;
    }
    Get<IAnalytics>()->SetUserProperty(Properties::PlayerPlatform, "Linux");
    co_await PopupPrivacyPolicyGDPRGraphics::Open(false, false);
}

REGISTER_QML_TYPES(GameInitializationGraphics);

}  // namespace vellmoor
