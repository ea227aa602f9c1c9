/*
 * Keeps the player's consent as one row in the local database and builds the links to the legal
 * pages. SetConsent compares the stored answer with the new one and tells analytics and the
 * listeners only when they differ.
 */
#include "engagement/privacy_policy_gdpr.h"

#include <QUrlQuery>
#include "analytics/i_analytics.h"

#include "core/game_services.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "storage/i_database_provider.h"

namespace vellmoor {
namespace {

// Id is the primary key and stays 0 in what SetConsent writes, which is the row that GetConsent
// looks up.
struct UserConsentDao {
    int Id = 0;
    int UserConsent = 0;
    RECORD(UserConsentDao, Id, UserConsent)
    PRIMARY_KEY(Id)
};

QString LinkTo(const QString& hostSetting) {
    QUrl url = Settings::Url(hostSetting);
    if (url.isEmpty()) return {};
    // A path such as "/privacy" becomes "/privacy/", while one that already ends in a slash is
    // left alone.
    if (!url.path().endsWith('/')) url.setPath(url.path() + '/');
    const QString language = QLocale::languageToString(QLocale::codeToLanguage(Device::Language()));
    // This replaces any query that the configured address already had.
    url.setQuery(QUrlQuery{{"app", Application::Identifier()}, {"locale", language}});
    return url.toString(QUrl::FullyEncoded);
}

}  // namespace

PrivacyPolicyGDPR::PrivacyPolicyGDPR(IDatabaseProvider& localProvider) : database_(localProvider.GetDatabase()) {}

QString PrivacyPolicyGDPR::PrivacyPolicyLink() const {
    return LinkTo("hosts/privacy_policy");
}

QString PrivacyPolicyGDPR::TermsOfServiceLink() const {
    return LinkTo("hosts/terms_of_service");
}

Task<ConsentStatus> PrivacyPolicyGDPR::GetConsent() {
    const auto row = co_await database_->GetObjectOrDefault<UserConsentDao>("Id", 0);
    // Without a row the player has not been asked or has not answered, which is kept distinct from
    // a refusal.
    co_return row ? static_cast<ConsentStatus>(row->UserConsent) : ConsentStatus::NotAnswered;
}

Task<> PrivacyPolicyGDPR::SetConsent(bool agree) {
    // Has to be read before the insert, or the old and new values would be equal and no change
    // would be announced.
    const int oldConsent = static_cast<int>(co_await GetConsent());
    const int newConsent = static_cast<int>(agree ? ConsentStatus::Agreed : ConsentStatus::Refused);
    database_->InsertData(UserConsentDao{.UserConsent = newConsent});
    if (oldConsent == newConsent) co_return;
    // Straight to the dispatcher: the change is told to the listeners in the same frame, whatever the sinks do.
    Get<IAnalytics>()->SendEvent("gdpr_consent_changed",
                                 AnalyticsParameters{{"old_consent", oldConsent}, {"new_consent", newConsent}});
    OnConsentChanged();
}

}  // namespace vellmoor
