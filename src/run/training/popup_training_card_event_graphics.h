#pragma once

#include "run/training/popup_training_card_pack_graphics.h"
#include "run/training/training_slots.h"

namespace vellmoor {

class TrainingEventCardLogic;

// The imp's card shop, with which a run begins.
class PopupTrainingCardEventGraphics : public PopupGraphics {
    Q_OBJECT

public:
    // While the shop is locked, `closeAction` runs at once.
    static Task<> Open(std::function<void()> closeAction);

    VIEW_REF(PopupTrainingCardPackGraphics, cardPackGraphics)
    VIEW_REF(PitStopImpAnimatorGraphics, impCharacter)
    VIEW_LIST(TrainingCardEventSlot, defaultCardSlots)
    VIEW_LIST(TrainingSelectedSlot, selectedCardSlots)
    VIEW_REF(Label, impBalloon)
    VIEW_REF(Label, chosenCardsLabel)
    VIEW_REF(Label, remainingTries)
    VIEW_REF(Label, refreshCost)
    VIEW_REF(Button, startRunButton)
    VIEW_REF(Button, refreshButtonHC)
    // With the states "in" and "out".
    VIEW_REF(Animator, shopTimeline)
    // In milliseconds.
    VIEW_VALUE(int, closeDelay, 500)

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override;
    Routine BeforeCloseRoutine() override;
    void OnDestroy() override;

    RoutineHandle Run(Routine routine);
    // Keeps the visit with the run and saves both.
    void SaveVisit();
    void LeaveVisit();
    Routine OnOpenPack();
    Task<CardConfigs> DrawOffer();
    Routine DealCards();
    Routine ShowOffer();
    Routine HideCards();
    Routine TakeCard(TrainingCardEventSlot* slot);
    Routine RefreshCards();
    void UpdateLabels();
    void Say(const QString& key);
    Routine TimedSpeech(QString key);
    Routine StartAdventure();
    int TakeLimit() const;
    bool CanTakeMore() const { return std::ssize(cachedCards_) < TakeLimit(); }

    std::function<void()> closeAction_;
    Ref<TrainingEventCardLogic> logic_;
    // The run was left in this shop with its pack open, and goes on here.
    bool isReturning_ = false;
    CardConfigs offer_;
    // Bit i: the card of offer slot i was taken.
    int takenPlaces_ = 0;
    // In the order in which they were taken.
    CardConfigs cachedCards_;
    RoutineHandle speech_;
    bool isStartingAdventure_ = false;
};

}  // namespace vellmoor
