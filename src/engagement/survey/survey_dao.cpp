/*
 * Reads the survey row, giving version 0 and no started run when the save holds none.
 */
#include "engagement/survey/survey_dao.h"

#include "storage/sql_queries.h"

namespace vellmoor {

Task<SurveyDao> SurveyDao::GetSurveyData(Ref<IDatabase> database) {
    const auto rows = co_await database->ReadQuery<SurveyDao>(SqlQueries::SelectAll<SurveyDao>());
    co_return rows.empty() ? SurveyDao{} : rows.front();
}

}  // namespace vellmoor
