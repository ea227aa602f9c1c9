#include "engagement/survey/survey_button_graphics.h"

#include "core/async/task_tools.h"
#include "core/game_services.h"
#include "engagement/i_survey_service.h"
#include "engagement/survey/popup_survey_graphics.h"

namespace vellmoor {

Task<bool> SurveyButtonGraphics::ShouldShowButton() {
    co_return co_await Get<ISurveyService>()->ShouldShowSurvey() && co_await TaskTools::CheckInternetConnection();
}

// Dismissing the offer asks again, since the survey may have gone meanwhile.
Task<> SurveyButtonGraphics::OnButtonPressed() {
    co_await PopupSurveyGraphics::Open(RefTo(this), [button = RefTo(this)] {
        if (!button->IsDestroyed()) button->UpdateButtonVisibility();
    });
}

REGISTER_QML_TYPES(SurveyButtonGraphics);

}  // namespace vellmoor
