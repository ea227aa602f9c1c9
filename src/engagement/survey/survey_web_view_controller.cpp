/*
 * Connects the web page popup to the survey service, which supplies the address to load and, when
 * the page is closed, records the live version as answered.
 */
#include "engagement/survey/survey_web_view_controller.h"

#include "core/game_services.h"
#include "core/logging/logger_tags.h"
#include "engagement/i_survey_service.h"

namespace vellmoor {

QString SurveyWebViewController::LoggerTag() const {
    return LoggerTags::Survey;
}

QString SurveyWebViewController::GetUrl() {
    return Get<ISurveyService>()->GetFormattedSurveyUrl();
}

Task<> SurveyWebViewController::OnClose() {
    co_await Get<ISurveyService>()->SurveyAnsweredProcedure();
}

REGISTER_QML_TYPES(SurveyWebViewController);

}  // namespace vellmoor
