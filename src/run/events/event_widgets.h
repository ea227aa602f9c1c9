#pragma once

#include "cards/views/deck_graphics.h"
#include "combat/presentation/body_graphics.h"

namespace vellmoor {

// The imp who presents the card events. In QML: Imp.
class PitStopImpAnimatorGraphics : public SkeletalGraphicBodyGraphics {
    Q_OBJECT

public:
    Routine PlayInAnimation() { return PlayThenIdle("in"); }
    Routine PlayChooseCardAnimation() { return PlayThenIdle("choose card"); }
    void PlayOutAnimation();

private:
    Routine PlayThenIdle(QString clip);

    bool hasLeft_ = false;
};

// A pile that opens the deck viewer. In QML: DeckButton.
class DeckViewerGenericGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(DeckGraphics, deckHolder)
    VIEW_VALUE(QString, titleLocalizationKey, "screen_deck_title")
    VIEW_VALUE(QString, descriptionLocalizationKey, "screen_deck_text")
    // Shows the hero's deck from the start.
    VIEW_VALUE(bool, useCombatConfig, true)

    void SetupView(Ref<Deck> deck) { deckHolder->Setup(std::move(deck)); }

private:
    void OnCreate() override;
    void OpenDeckPile();
};

}  // namespace vellmoor
