/*
 * Carries the run across an event. OpenEvent advances the stage and then opens the event with a
 * close action that draws the next paths and shows them on the map, for events other than the camp
 * possibly after an ad. SaveRunDeck stores what the event did to the deck in the meantime.
 */
#include "run/events/event_popup_graphics.h"

#include "core/audio/i_audio_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/ads_constants.h"
#include "core/game_services.h"
#include "economy/credits.h"
#include "offers/ads/i_ads_service.h"
#include "run/map/adventure_navigation_graphics.h"
#include "run/map/i_pit_stop_service.h"

namespace vellmoor {
namespace {

using Navigation = Ref<AdventureNavigationGraphics>;

Task<> GoToNextDecision(Navigation navigation) {
    if (navigation->IsDestroyed()) co_return;
    const auto progression = Get<IProgressionManager>();
    const std::vector<EncounterOption> options = co_await progression->DrawEncounterOptions();
    // A write that fails is no reason to strand the player.
    co_await UntilEnded(progression->UpdateCurrentModeProgressionDaoFromCache());
    // Tested again, because the map may have been destroyed during the waits above.
    if (!navigation->IsDestroyed()) navigation->DecideNextEncounter(options);
}

Task<> GoToNextDecisionWithAds(Navigation navigation) {
    // Owning any trinket skips the ads altogether.
    if (CreditAuthentication::HasAnyTrinket()) co_return co_await GoToNextDecision(navigation);

    // Used with and without an ad, so the "BGM" group is at volume 1 before the next paths are
    // drawn.
    const auto executeNextDecision = [navigation] {
        Get<IAudioService>()->UpdateSoundGroupVolume("BGM", 1);
        GoToNextDecision(navigation);
    };
    const auto ads = Get<IAdsService>();
    if (!co_await ads->ShouldShowInterstitial()) co_return executeNextDecision();
    co_await ads->ShowInterstitialVideo(AdsConstants::PlacementIDs::Interstitial, executeNextDecision);
}

}  // namespace

Task<> EventPopupGraphics::OpenEvent(EventType targetEvent, Navigation navigation) {
    const auto progression = Get<IProgressionManager>();
    // These come first: the stage's increment waits, and a row written meanwhile must not hold this stage's choice.
    ResetLastlyOfferedVariationOptions(*progression);
    co_await progression->ResetCurrentEncounterVariationIndex();
    co_await progression->IncrementCurrentStage();
    if (navigation->IsDestroyed()) co_return;

    // The camp goes straight to the next paths, with no ad in between.
    const auto goOn = targetEvent == EventType::Camp ? GoToNextDecision : GoToNextDecisionWithAds;
    co_await Get<IPitStopService>()->OpenRequestedEvent(targetEvent, [=] { goOn(navigation); });
}

void SaveRunDeck(const Deck& deck) {
    const auto progression = Get<IProgressionManager>();
    progression->UpdateCurrentPlayerDeck(deck);
    // The cache takes the new deck first, so that this write includes it. The write is started but
    // not awaited, and the caller goes on at once.
    progression->UpdateCurrentModeProgressionDaoFromCache();
}

}  // namespace vellmoor
