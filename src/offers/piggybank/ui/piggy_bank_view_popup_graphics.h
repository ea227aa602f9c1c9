#pragma once

#include <functional>

#include "offers/piggybank/piggy_bank_config.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

class IPiggyBankService;

// The bar of the view popup, from the level's minimum to its maximum, with the bank's points over it.
class PiggyBankProgressBarGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, minHcLabel)
    VIEW_REF(Label, currentHcLabel)
    VIEW_REF(Label, maxHcLabel)
    // Stands at the bar's left edge; its right edge is pulled in by what the bank still lacks.
    VIEW_REF(QQuickItem, progressBarFillImage)

    Task<> Setup(PiggyBankLevelEntry currentPiggyBankConfig, float progressbarSize);
    Task<> UpdateProgressBar();

    // How far the fill's right edge lies inside the bar: the whole length at the minimum, nothing at the maximum.
    static float GetXFillingPos(int currentPiggyPoints, int minPiggyPoints, int maxPiggyPoints, float length);

private:
    float progressMinXPosition_ = 0;
};

// The popup "PiggyBankViewPopup": the active level with its points, sold for real money. In purchase mode it pays out
// a bank that was bought but never paid out, as soon as it has opened.
class PiggyBankViewPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static constexpr auto BreakAnimationName = "PiggyBankBreak{0}";

    // Completes when the popup has closed. The callback (may be empty) runs as it starts closing.
    static Task<> OpenAndWaitUntilClosed(std::function<void()> onCloseCallback);
    static Task<> OpenAndPurchase(PiggyBankLevelEntry boughtPiggyBankLevel);
    static QString GetBreakAnimationName(const QString& sizeChar);
    // "x1.0": the comparison base scaled by the bank's fill, with one decimal.
    static Task<QString> GetCurrentValueComparison(Ref<IPiggyBankService> piggyBankService,
                                                   PiggyBankLevelEntry piggyBankLevelConfig);

    VIEW_REF(Picture, pigIcon)
    // The bank itself, which breaks open; its figure is the level's size put into the pattern.
    VIEW_REF(Figure, pigFigure)
    VIEW_VALUE(QString, pigFigurePattern, "piggy-bank/art/bank_{0}")
    VIEW_REF(Label, valueLabel)
    VIEW_REF(Label, popupTitleLabel)
    VIEW_REF(Label, popupDescriptionLabel)
    VIEW_REF(PiggyBankProgressBarGraphics, progressBar)
    VIEW_REF(QQuickItem, progressBarStartingPosition)
    VIEW_REF(QQuickItem, progressBarEndingPosition)
    // Plays one break state for each bank size.
    VIEW_REF(Animator, popupAnimationController)
    VIEW_REF(QQuickItem, hcSpawnPoint)
    VIEW_REF(Button, buyButton)
    VIEW_REF(Label, buyButtonLabel)

private:
    friend class PiggyBankPopups;

    Routine BeforeOpeningAnimation() override;
    Routine BeforeCloseRoutine() override;
    void AfterClosure() override;
    void CloseablePopupAfterOpeningSetup() override;
    void OnDestroy() override;

    Task<> Setup();
    Task<> SetupPopupHeader(Ref<IPiggyBankService> piggyBankService, PiggyBankLevelEntry piggyBankLevelConfig);
    Task<> SetupPopupBody(PiggyBankLevelEntry piggyBankConfig);
    Routine SetupButtons();
    void OnBuyButtonClicked();
    // Plays the level's break state and waits for its end.
    Task<> PlayBreakAnimation(PiggyBankSize size);
    // Shuts the buy and close buttons and the back key while the popup's purchase is paid out.
    void LockForRewards();

    // The level that the popup shows.
    PiggyBankLevelEntry level_;
};

}  // namespace vellmoor
