/*
 * Animates the imp of the card events and opens the deck viewer from a pile of cards.
 */
#include "run/events/event_widgets.h"

#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "combat/hero/combat_player_character.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"

namespace vellmoor {

Routine PitStopImpAnimatorGraphics::PlayThenIdle(QString clip) {
    co_await PlayFiniteAnimation(clip);
    // While this waited, the imp may have left or another clip may have begun. Going idle would
    // cut either short, and a newer clip's own routine brings back the idle.
    if (!hasLeft_ && !IsPlayingFiniteAnimation()) PlayLoopingAnimation("idle");
}

void PitStopImpAnimatorGraphics::PlayOutAnimation() {
    hasLeft_ = true;
    PlayLoopingAnimation("out");
}

void DeckViewerGenericGraphics::OnCreate() {
    deckHolder->button->OnClick.Subscribe(this, &DeckViewerGenericGraphics::OpenDeckPile);
    if (useCombatConfig) SetupView(Get<CombatPlayerCharacter>()->Deck);
}

void DeckViewerGenericGraphics::OpenDeckPile() {
    // Without useCombatConfig the pile stays empty until SetupView is called, and a click does
    // nothing.
    if (!deckHolder->Deck) return;
    DeckViewerPopupGraphics::Open(deckHolder->Deck->Cards, Localize(titleLocalizationKey),
                                  Localize(descriptionLocalizationKey));
}

REGISTER_QML_TYPES(PitStopImpAnimatorGraphics, DeckViewerGenericGraphics);

}  // namespace vellmoor
