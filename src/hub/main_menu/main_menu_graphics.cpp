#include "hub/main_menu/main_menu_graphics.h"

#include <QScopeGuard>

#include "analytics/i_analytics.h"
#include "analytics/screen_events.h"
#include "combat/engine/i_combat_initializer.h"
#include "content/dlc/i_dlc_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "engagement/i_local_notification_service.h"
#include "heroes/hero_analytics_event_logger.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/early_access_popup_graphics.h"
#include "platform/animation/tween.h"
#include "platform/scene/view.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "run/popups/popup_continue_graphics.h"
#include "run/progression_config.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"
#include "ui/settings/settings_graphics.h"

namespace vellmoor {
namespace {

Ref<ProgressionConfig> Campaign() {
    return Get<IProgressionManager>()->GetProgressionConfig(CombatModeType::Standard);
}

// A run that was started on a layout which has since been swapped cannot go on.
bool CanContinueSavedRun() {
    const ProgressionDao& run = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard);
    const int worldIndex = run.CurrentRunWorld - 1;
    return run.IsRunActive && Campaign()->IsWorldVisible(worldIndex) &&
           Campaign()->GetWorldId(worldIndex) == run.CurrentRunProgressionId;
}

Routine TryShowFirstAccessIntroAndWaitClosure() {
    const auto tutorials = Get<ITutorialService>();
    if (co_await tutorials->HasSeen(TutorialKey::FirstAccessIntro)) co_return;
    co_await tutorials->SetSeen(TutorialKey::FirstAccessIntro);
    co_await EarlyAccessPopupGraphics::OpenAndWaitClosure();
}

Routine OpenContinuePopupIfHasPersistedStandardRun() {
    // The title screen deals with the campaign's run, as at the start of the game; a challenge played since then
    // leaves its own mode current, whose run the continue popup would resume and the reset below would clear.
    Get<IProgressionManager>()->SetCombatMode(CombatModeType::Standard);
    if (CanContinueSavedRun()) {
        co_await UntilStill();
        PopupContinueGraphics::Open();
    } else {
        Get<IProgressionManager>()->UpdateIsRunTrulyActive(false);
        Get<IProgressionManager>()->ResetCurrentProgressionPersistence();
    }
}

Routine StartFirstRun() {
    co_await PlaySfx(SoundNames::WORLDPLAYSOUND1);
    co_await Seconds(0.5);
    HeroAnalyticsEventLogger::SetUserPropertiesOnCharacterSelected(Character::Swordsman);
    co_await StartNewAdventure(1, Campaign()->GetProgression(0), CombatModeType::Standard);
}

Routine OpenWorldSelection() {
    co_await Get<IProgressionManager>()->SetSelectedCharacter(Character::Swordsman);
    HeroAnalyticsEventLogger::SetUserPropertiesOnCharacterSelected(Character::Swordsman);
    co_await CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked);
}

}  // namespace

Task<> MainMenuGraphics::Open() {
    if (IsOpen()) co_return;
    const DefaultTouchBlockedScope blocked;
    co_await Get<IScreenFlowController>()->PushScreen(Screens::MainMenu);
}

bool MainMenuGraphics::IsOpen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::MainMenu;
}

void MainMenuGraphics::OnCreate() {
    DlcResetter::CheckForPendingReset(*Get<IDLCService>());
    Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::DailyLogin);
    Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::WeeklyLogin);
    Get<ILocalNotificationService>()->SetCanUpdate(true);
    SoundConstants::PlayUIBGM();
    settingsButton->OnClick.Subscribe(this, [] { SettingsGraphics::Open(); });
    isFirstRun_ = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).StartedRuns < 1;
    // The settings and the campaign screen are the likely next taps: they are compiled while this menu is shown,
    // rather than in the frame that opens them.
    ViewTree::PrepareTemplate(Screens::SettingsPopup);
    if (!isFirstRun_) ViewTree::PrepareTemplate(Screens::WorldSelector);
}

void MainMenuGraphics::OnStart() {
    SendAnalytics<AnalyticsEventStartScreenOpened>();
    Start(StartupQueueRoutine());
}

Routine MainMenuGraphics::StartupQueueRoutine() {
    // Playing any sooner would write the swordsman into a saved run before it has been offered.
    const auto allowPlay = qScopeGuard([this] {
        Tweens::Scale(nextScreenButton, 1, 0.25).SetEase(Ease::OutBack);
        nextScreenButton->OnClick.Subscribe(this, [this] {
            if (!leaving_.IsRunning()) leaving_ = Start(Play());
        });
    });
    co_await TryShowFirstAccessIntroAndWaitClosure();
    co_await OpenContinuePopupIfHasPersistedStandardRun();
}

Routine MainMenuGraphics::Play() {
    const TouchBlockedScope blocked("MainMenuGraphics::Play");
    co_await (isFirstRun_ ? StartFirstRun() : OpenWorldSelection());
}

REGISTER_QML_TYPES(MainMenuGraphics);

}  // namespace vellmoor
