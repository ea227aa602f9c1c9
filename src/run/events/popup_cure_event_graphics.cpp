/*
 * Heals the hero fully at the camp and shows it. AwakeFirstSetup grants and saves the heal while
 * the popup is being set up; ShowHeal merely animates it after the opening, then reveals the
 * continue button. The close action runs after closure.
 */
#include "run/events/popup_cure_event_graphics.h"

#include "analytics/analytics_event.h"
#include "combat/hero/combat_player_character.h"
#include "combat/pause/pause_graphics.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/analytics_constants.h"
#include "core/game_services.h"
#include "heroes/i_player_info_service.h"
#include "run/i_progression_manager.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

Task<> PopupCureEventGraphics::Open(std::function<void()> closeAction) {
    return Push<PopupCureEventGraphics>(Screens::CureEventPopup,
                                        [=](auto& popup) { popup.closeAction_ = closeAction; });
}

void PopupCureEventGraphics::AwakeFirstSetup() {
    PauseGraphics::CanPause = true;
    continueButton->setVisible(false);
    continueButton->OnClick.Subscribe(this, &PopupGraphics::Close);
    // The back key works even before the continue button appears, since the heal has been granted
    // by then.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Close(); });
    // The hero's picture is fetched in a routine of its own, so Heal does not wait for it.
    Start(ShowHero());
    Heal();
}

// Granted and saved before it is shown, so that no way of leaving can lose it.
void PopupCureEventGraphics::Heal() {
    const auto hero = Get<CombatPlayerCharacter>();
    const auto progression = Get<IProgressionManager>();
    // Taken before ApplyHeal, which would leave nothing to measure. With 55 of 80 hit points this
    // gives 25 and the "healed" text; at 80 of 80 it gives 0 and the "rested" text.
    const int heal = hero->TotalHP - hero->CurrentHP;
    // The bar starts at the old value, and ShowHeal later moves it to the full one.
    healthbarGraphics->Setup(hero->TotalHP, hero->CurrentHP);
    healedLabel->SetKey(heal > 0 ? "event_camp_healed" : "event_camp_rested", heal);

    hero->ApplyHeal(heal);
    progression->UpdateCurrentPlayerHp(hero->TotalHP);
    progression->UpdateCurrentModeProgressionDaoFromCache();
    using namespace AnalyticsConstants::HeroHealed;
    SendAnalytics<NamedEvent<EventName>>(
        AnalyticsParameters{{RunId, progression->GetCurrentRunProgression().AnalyticsRunId()}, {HPHealed, heal}});
}

Routine PopupCureEventGraphics::ShowHero() {
    const Character hero = Get<IProgressionManager>()->GetSelectedCharacter();
    heroIdle->SetSource(co_await Get<IPlayerInfoService>()->GetCureEventHeroIdle(hero));
}

void PopupCureEventGraphics::PostOpenAnimationSetup() {
    Start(ShowHeal());
}

Routine PopupCureEventGraphics::ShowHeal() {
    healthbarGraphics->SetValue(Get<CombatPlayerCharacter>()->TotalHP);
    healAnimator->Play("heal");
    PlaySfx(SoundNames::BUFF);
    co_await Seconds(1);
    // Appears one second after the heal clip has been started.
    continueButton->setVisible(true);
}

Routine PopupCureEventGraphics::BeforeCloseRoutine() {
    // Undoes what AwakeFirstSetup allowed, before the closing routine begins.
    PauseGraphics::CanPause = false;
    return PopupGraphics::BeforeCloseRoutine();
}

void PopupCureEventGraphics::AfterClosure() {
    if (closeAction_) closeAction_();
}

REGISTER_QML_TYPES(PopupCureEventGraphics);

}  // namespace vellmoor
