#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

class SurveyButtonGraphics;

// The popup "SurveyPopup": offers the survey, and leads to its page in the web view.
class PopupSurveyGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // Completes when the popup has been pushed. `onClose` is called when the player dismisses the offer, not when
    // they go on to the survey.
    static Task<> Open(Ref<SurveyButtonGraphics> surveyButtonGraphics, std::function<void()> onClose);

    VIEW_REF(Button, goToSurveyButton)

private:
    void CloseablePopupAfterOpeningSetup() override;
    void AfterClosure() override;
    void GoToSurvey();

    Ref<SurveyButtonGraphics> surveyButton_;
    std::function<void()> onClose_;
    bool isGoingToSurvey_ = false;
};

}  // namespace vellmoor
