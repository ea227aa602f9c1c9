#pragma once

#include "core/tween_manager.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/kit/bar.h"
#include "ui/kit/button.h"
#include "ui/time/countdown_label_graphics.h"

namespace vellmoor {

// The piggy bank's button on the campaign screen: the active level's picture, the bank's points as a number and a
// bar, an alert, and the countdown of a full bank's offer in place of the bar. A tap opens the view popup.
class PiggyBankAccessButtonGraphics : public View {
    Q_OBJECT

public:
    // Everything that is seen; off while the piggy bank is locked.
    VIEW_REF(QQuickItem, visualsHolder)
    VIEW_REF(Picture, piggyBankIcon)
    VIEW_REF(Button, openPopupButton)
    VIEW_REF(CountdownLabelGraphics, countdownLabel)
    VIEW_REF(Label, hcAmountLabel)
    VIEW_REF(QQuickItem, alert)
    // Takes its `tone` from the two colours below.
    VIEW_REF(QQuickItem, balloonBgImage)
    VIEW_VALUE(QColor, balloonBgColor, QColor(0x54407a))
    VIEW_VALUE(QColor, balloonBgFullColor, QColor(0xf2c14e))
    VIEW_REF(Animator, animator)
    VIEW_REF(QQuickItem, fillBarHolder)
    VIEW_REF(Bar, fillBarImage)
    // The grow-in of ShowAnimating.
    VIEW_VALUE(float, showHideTweenDuration, 0.3F)
    VIEW_VALUE(int, showHideTweenEase, Ease::OutBack)

    // Shows the button when the piggy bank is unlocked for that world, else hides it.
    void UpdateVisibility(int currentReachedWorld);
    void PlayGrowAndShowBarAnimation();
    void PlayShrinkAndHideBarAnimation();
    // Adds an arriving token's share to the number and the bar, never past the level's maximum.
    void IncrementHcCounterAndBar(int amount);

    void Show();
    void Hide();
    void ShowAnimating();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine SetupIcon();
    Routine SetupHcDisplay();
    Task<> SetProgressBarValue(int piggyPointsToSet);
    Routine Increment(int amount);
    Routine UpdatePiggyBankFullState();
    Routine StartCountdownIfFull(bool isFull);
    void SetupSceneObjects(bool isFull);
    // The check for a bank that was paid for and not paid out, once the campaign screen has finished arriving.
    Routine CheckForPendingPurchases();
    Routine OpenPopupFromButton();

    TweenManager tweens_;
    // The points that the button shows, which run behind the bank's while the last run's fly in.
    int shownPoints_ = 0;
    RoutineHandle opening_;
};

}  // namespace vellmoor
