/*
 * Decides whether the live survey can be offered and records the player's progress with it.
 * Starting a run stamps the live version into the row, which lets ShouldShowSurvey pass; answering
 * stamps the same version as answered and clears the run flag, which shuts it again until a higher
 * version comes. Setup has to run first, since it supplies both the database and the remote record
 * that the other methods use.
 */
#include "engagement/survey/survey_service.h"

#include "cloud/i_authentication_service.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/constants/game_constants.h"
#include "core/logging/verbose_log.h"
#include "core/tools/text_tools.h"
#include "engagement/mail/support_email_generator.h"
#include "platform/services/web_view.h"
#include "platform/system/application.h"
#include "platform/text/format.h"
#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

void Verbose(const QString& message) {
    VerboseLog::TryLog(VerboseLoggingGroup::Survey, LoggerTags::Survey, message);
}

}  // namespace

void SurveyService::Setup(const IDatabaseService& databaseService) {
    database_ = databaseService.GetDatabase();
    remoteConfig_ = RemoteConfigGetter::GetOrDefault<SurveyRemoteConfig>();
}

Task<bool> SurveyService::ShouldShowSurvey() {
    if (!GameConstants::System::IsInternetReachable() || !IsSurveyActive()) co_return false;
    // Each of the first two checks reads the row itself. The address comes last, so its errors are
    // logged only when everything else would have let the survey show.
    if (!co_await IsNewVersion() || !co_await HasStartedARunWithThisVersion() || !IsUrlValid()) co_return false;
    Verbose(WrapColor("Can Show Survey!", "green"));
    co_return true;
}

// An absent record reads as version 0.
bool SurveyService::IsSurveyActive() const {
    if (remoteConfig_.Version == 0) {
        Verbose("Survey Version is 0");
        return false;
    }
    if (!remoteConfig_.IsSurveyActive) {
        Verbose("Survey is not active in Remote Config");
        return false;
    }
    Verbose(Format("Survey version is {0}", remoteConfig_.Version));
    return true;
}

// Both sides are single floats, so a stored 0.7 is the remote 0.7 and not older than it.
Task<bool> SurveyService::IsNewVersion() {
    const SurveyDao row = co_await SurveyDao::GetSurveyData(database_);
    if (remoteConfig_.Version > row.LastAnsweredVersion) co_return true;
    Verbose(Format("Survey version already answered. Answered: {0}", row.LastAnsweredVersion));
    co_return false;
}

Task<bool> SurveyService::HasStartedARunWithThisVersion() {
    const SurveyDao row = co_await SurveyDao::GetSurveyData(database_);
    if (!row.HasStartedARun) {
        Verbose("Has not started a run");
        co_return false;
    }
    // A run started under version 1 does not count once version 2 is live: 1 < 2 refuses until
    // SetHasStartedARun stores 2.
    if (row.LastStartedRunSurveyVersion < remoteConfig_.Version) {
        Verbose(
            Format("Has started a run with a previous survey version. Previous {0}", row.LastStartedRunSurveyVersion));
        co_return false;
    }
    co_return true;
}

// A page that the web view would refuse counts as no address at all.
bool SurveyService::IsUrlValid() {
    if (remoteConfig_.SurveyURL.isEmpty()) {
        LogError(LoggerTags::Survey, "The live survey has no address");
        return false;
    }
    QString url;
    // A malformed pattern makes the formatting throw; caught here, it withholds the offer instead
    // of failing the caller's visibility check.
    try {
        url = GetFormattedSurveyUrl();
    } catch (const FormatError& error) {
        LogError(LoggerTags::Survey, "The survey address is no pattern: " + QString(error.what()));
        return false;
    }
    // Strict parsing leaves a malformed address invalid rather than repairing it.
    const QUrl page(url, QUrl::StrictMode);
    if (WebPages::IsAllowedOn(page, "hosts/survey")) return true;
    Verbose("URI Invalid " + url);
    return false;
}

QString SurveyService::GetFormattedSurveyUrl() {
    const QString& pattern = remoteConfig_.SurveyURL;
    // Escaped, so that neither value can add a parameter or end the address early.
    const QString url = Format(pattern, SupportEmailGenerator::EscapeURL(Application::Version()),
                               SupportEmailGenerator::EscapeURL(Get<IAuthenticationService>()->LoggedUser().Id()));
    // A pattern that comes out unchanged, as one without placeholders does, is only warned about
    // and still returned.
    if (url == pattern) LogWarning(LoggerTags::Survey, "Formatting the URL didn't work");
    return url;
}

Task<> SurveyService::SetHasStartedARun() {
    if (remoteConfig_.Version == 0) {
        Verbose("No Remote config. Not Setting HasStartedARun");
        co_return;
    }
    // The whole row is written back, so it is read first to carry LastAnsweredVersion over.
    SurveyDao row = co_await SurveyDao::GetSurveyData(database_);
    row.HasStartedARun = true;
    row.LastStartedRunSurveyVersion = remoteConfig_.Version;
    database_->InsertData(row);
    Verbose("Set HasStartedARun");
}

// After version 2 is answered, 2 > 2 fails in IsNewVersion, so the offer needs version 3 and a run
// started under it.
Task<> SurveyService::SurveyAnsweredProcedure() {
    SurveyDao row = co_await SurveyDao::GetSurveyData(database_);
    row.HasStartedARun = false;
    row.LastAnsweredVersion = remoteConfig_.Version;
    database_->InsertData(row);
    Verbose("Survey Answered Procedure");
}

}  // namespace vellmoor
