#pragma once

#include "cards/deck_viewer/deck_viewer_graphics.h"

namespace vellmoor {

// An event in which the player picks from a grid of cards, and which asks before it is left.
class CardEventGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(DeckViewerGraphics, deckViewerGraphics)

protected:
    // `closeAction` runs after the popup has closed.
    static Task<> Push(QString screen, CardList cards, std::function<void()> closeAction);

    virtual void Setup(CardList cards) = 0;
    virtual QString ExitQuestionKey() const = 0;
    virtual void Leave() { deckViewerGraphics->Close(); }

    // From a choice until its result has been dismissed. The back key does nothing meanwhile.
    bool isBusy_ = false;

private:
    void AskToLeave();
};

}  // namespace vellmoor
