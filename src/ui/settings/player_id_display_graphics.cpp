/*
 * Fills the id and version labels from routines that first wait for the service they read.
 * Creation connects the copy button and starts FollowSignIn, which subscribes to login changes and
 * then calls Setup for the first fill. Later login changes refresh the id alone.
 */
#include "ui/settings/player_id_display_graphics.h"

#include "cloud/i_authentication_service.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "platform/services/device.h"
#include "platform/system/application.h"

namespace vellmoor {
namespace {

struct SettingsRemoteConfig {
    static constexpr auto kRemoteKey = "Settings";
    // Tells which back end this build talks to.
    QString CloudAmbient;
    RECORD(SettingsRemoteConfig, CloudAmbient)
};

template <class T>
Wait UntilRegistered() {
    return Until([] { return GameServices::GetService<T>() != nullptr; });
}

}  // namespace

void PlayerIdDisplayGraphics::OnCreate() {
    playerIdButton->OnClick.Subscribe(this, &PlayerIdDisplayGraphics::CopyId);
    Start(FollowSignIn());
}

Routine PlayerIdDisplayGraphics::FollowSignIn() {
    co_await UntilRegistered<IAuthenticationService>();
    // Subscribed before the first refresh, so that a login change right after it is not missed.
    Get<IAuthenticationService>()->OnLoginStateChanged.Subscribe(this, [this] { Start(RefreshId()); });
    Setup();
}

void PlayerIdDisplayGraphics::Setup() {
    Start(RefreshId());
    Start(RefreshVersion());
}

Routine PlayerIdDisplayGraphics::RefreshId() {
    // Setup is public and may be called before FollowSignIn has finished its own wait, so the wait
    // is repeated here.
    co_await UntilRegistered<IAuthenticationService>();
    // Kept apart from the label, so that CopyId copies the bare id without the localized text
    // around it.
    playerId_ = Get<IAuthenticationService>()->LoggedUser().Id();
    playerIdLabel->SetKey("settings_player_id", playerId_);
    playerIdButton->setVisible(true);
}

Routine PlayerIdDisplayGraphics::RefreshVersion() {
    co_await UntilRegistered<IRemoteConfig>();
    const QString& environment = RemoteConfigGetter::GetOrDefault<SettingsRemoteConfig>().CloudAmbient;
    gameVersionLabel->SetKey("settings_game_version", QString(Application::Version() + environment));
}

void PlayerIdDisplayGraphics::CopyId() {
    LogInfo(LoggerTags::Initialization, "Copying player Id to clipboard");
    Device::SetClipboardText(playerId_);
}

REGISTER_QML_TYPES(PlayerIdDisplayGraphics);

}  // namespace vellmoor
