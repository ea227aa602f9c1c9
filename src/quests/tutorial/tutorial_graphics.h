#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

struct TutorialSequence;

// Shows a tutorial page by page. The back key turns the page.
class TutorialGraphics : public PopupGraphics {
    Q_OBJECT
    Q_PROPERTY(int pageCount MEMBER pageCount_ NOTIFY pageChanged)
    Q_PROPERTY(int pagesShown MEMBER index_ NOTIFY pageChanged)

public:
    // Waits for an earlier tutorial to start closing and for a transition to end.
    static Task<> Open(Ref<TutorialSequence> sequence, std::function<void()> onClose, bool allowSkip,
                       bool waitUntilClosed = false);

    VIEW_REF(Button, nextButton)
    VIEW_REF(Button, closeButton)
    VIEW_REF(Button, outSideButton)
    VIEW_REF(Label, titleLabel)
    VIEW_REF(Label, textLabel)
    VIEW_REF(QQuickItem, illustrationHolder)

Q_SIGNALS:
    void pageChanged();

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override;
    void Cleanup() override;
    void AfterClosure() override;
    void OnDestroy() override;
    // Frees the next opening, unless a later one has taken over.
    static void ReleaseOpening(int opening);

    void OnNextButtonClick();
    void CreateTutorialContentAndAdvanceIndex();
    Routine CloseAfterASecond();
    Task<> ReportClosingAndFreeTouch();

    Ref<TutorialSequence> sequence_;
    std::function<void()> onFinished_;
    bool allowSkip_ = false;
    int pageCount_ = 0;
    // Of the next page to show.
    int index_ = 0;
    Lifetime closing_{"tutorial"};
    int opening_ = 0;

    // Shared: one tutorial popup is on show at a time, from its push until it starts closing.
    static inline bool isTutorialPopupOpen_ = false;
    static inline int openings_ = 0;
};

}  // namespace vellmoor
