#pragma once

#include "engagement/i_survey_service.h"
#include "engagement/survey/survey_dao.h"
#include "engagement/survey/survey_remote_config.h"

namespace vellmoor {

class IDatabaseService;

// Decides when the survey is offered and keeps its row. The remote record is read once, at set-up; the row is read
// afresh by every operation.
class SurveyService : public ISurveyService {
public:
    void Setup(const IDatabaseService& databaseService);

    Task<bool> ShouldShowSurvey() override;
    Task<> SetHasStartedARun() override;
    Task<> SurveyAnsweredProcedure() override;
    QString GetFormattedSurveyUrl() override;

private:
    bool IsSurveyActive() const;
    Task<bool> IsNewVersion();
    Task<bool> HasStartedARunWithThisVersion();
    bool IsUrlValid();

    Ref<IDatabase> database_;
    // An absent remote value reads as version 0.
    SurveyRemoteConfig remoteConfig_;
};

}  // namespace vellmoor
