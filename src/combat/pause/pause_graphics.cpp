#include "combat/pause/pause_graphics.h"

#include "analytics/i_analytics.h"
#include "analytics/screen_events.h"
#include "combat/engine/combat_constants.h"
#include "combat/engine/i_combat_initializer.h"
#include "core/audio/i_audio_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/game_constants.h"
#include "core/game_services.h"
#include "platform/async/time.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "run/run_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

constexpr std::array kGameSpeeds{1.0f, 1.5f, 2.0f};

// A damaged preference must not freeze the battle.
float GameSpeed() {
    const float speed = Preferences::GetFloat(CombatConstants::GameSpeedKey, 1);
    return std::isfinite(speed) && speed > 0 ? speed : 1;
}

bool ShowsCombo() {
    return Preferences::GetInt(CombatConstants::SkipComboAnimationKey, 1) == 1;
}

}  // namespace

Task<> PauseGraphics::Open() {
    if (!CanPause || Get<IScreenFlowController>()->GetTopPopupName() == Screens::PausePopup) return {};
    // A combo or an added card blocks touch until its animation ends, which it never would with the clock stopped.
    const auto blocker = Get<ITouchBlockerService>();
    blocker->UnblockTouch();
    if (blocker->IsBlocked()) return {};

    SendAnalytics<AnalyticsEventCombatPauseOpened>();
    return Push<PauseGraphics>(Screens::PausePopup);
}

void PauseGraphics::TurnGameAcceleratorOn() {
    Time::SetScale(GameSpeed());
}

void PauseGraphics::TurnGameAcceleratorOff() {
    Time::SetScale(1);
}

// The clock stops at once, or the battle could end, and open its own popups, while this one is still opening.
void PauseGraphics::AwakeFirstSetup() {
    Time::SetScale(0);
    gameVersionLabel->SetKey("settings_game_version", Application::Version());
    playerIdLabel->SetKey("settings_player_id", Preferences::GetString(GameConstants::CloudSave::UserIdKey));
    Get<IAudioService>()->OnSoundGroupPropertyChange.Subscribe(this, &PauseGraphics::ShowOptions);
    ShowOptions();
}

void PauseGraphics::CloseablePopupAfterOpeningSetup() {
    giveUpButton->OnClick.Subscribe(this, &PauseGraphics::GiveUp);
    bgmToggle->OnClick.Subscribe(this, [] { Get<IAudioWrapperService>()->ToggleBgm(); });
    sfxToggle->OnClick.Subscribe(this, [] { Get<IAudioWrapperService>()->ToggleSfx(); });
    comboToggle->OnClick.Subscribe(this, [this] {
        Preferences::SetInt(CombatConstants::SkipComboAnimationKey, ShowsCombo() ? 0 : 1);
        ShowOptions();
    });
    for (std::size_t index = 0; index < kGameSpeeds.size(); ++index) {
        gameSpeedToggles.at(index)->OnClick.Subscribe(this, [this, index] {
            Preferences::SetFloat(CombatConstants::GameSpeedKey, kGameSpeeds[index]);
            ShowOptions();
        });
    }
}

void PauseGraphics::ShowOptions() {
    const auto audio = Get<IAudioWrapperService>();
    bgmToggle->SetOn(audio->IsBgmEnabled());
    sfxToggle->SetOn(audio->IsSfxEnabled());
    comboToggle->SetOn(ShowsCombo());
    for (std::size_t index = 0; index < kGameSpeeds.size(); ++index) {
        gameSpeedToggles.at(index)->SetOn(GameSpeed() == kGameSpeeds[index]);
    }
}

void PauseGraphics::GiveUp() {
    if (IsClosing()) return;
    isGivingUp_ = true;
    SendAnalytics<AnalyticsEventRunGiveUp>();
    Close();
}

void PauseGraphics::AfterClosure() {
    if (isGivingUp_) Get<ICombatInitializer>()->GiveRunUp();
}

// When it goes together with the battle screen, the next screen must not inherit the battle's speed.
void PauseGraphics::OnDestroy() {
    GameServices::GetService<ICombatInitializer>() ? TurnGameAcceleratorOn() : TurnGameAcceleratorOff();
}

REGISTER_QML_TYPES(PauseGraphics);

}  // namespace vellmoor
