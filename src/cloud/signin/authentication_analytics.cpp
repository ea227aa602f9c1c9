/*
 * Turns the account service's steps into named analytics events and one user property. An event
 * carries either no parameter or a single one: "providers" for the provider ids concerned, or
 * "fail_reason" for why a step failed. CloudAuthenticationService calls these methods around
 * sign-in, link, logout and deletion. Nothing here pairs a start with its outcome or keeps state
 * between calls, so the caller has to report the steps in order.
 */
#include "cloud/signin/authentication_analytics.h"

#include "analytics/analytics_event.h"

namespace vellmoor {
namespace {

using AuthenticationSuccessEvent = NamedEvent<"authentication_success">;
using AuthenticationStartEvent = NamedEvent<"authentication_start">;
using AuthenticationFailedEvent = NamedEvent<"authentication_failed">;
using LogoutStartedEvent = NamedEvent<"logout_started">;
using LogoutSuccessEvent = NamedEvent<"logout_success">;
using LogoutFailedEvent = NamedEvent<"logout_failed">;
using LinkAccountEvent = NamedEvent<"link_account">;
using DeleteAccountSuccessEvent = NamedEvent<"delete_account_success">;
using DeleteAccountStartEvent = NamedEvent<"delete_account_start">;
using DeleteAccountFailedEvent = NamedEvent<"delete_account_failed">;

// A single provider's id goes in as it is; several arrive here already joined into one string.
AnalyticsParameters Providers(const QString& ids) {
    return {{"providers", ids}};
}

AnalyticsParameters FailReason(const QString& reason) {
    return {{"fail_reason", reason}};
}

}  // namespace

void AuthenticationAnalytics::AuthenticationSuccess(const QStringList& providerIds) const {
    // The ids "a" and "b" are sent as "a,b"; an empty list gives an empty string.
    SendAnalytics<AuthenticationSuccessEvent>(Providers(providerIds.join(',')));
}

void AuthenticationAnalytics::AuthenticationStart(const QString& providerId) const {
    SendAnalytics<AuthenticationStartEvent>(Providers(providerId));
}

void AuthenticationAnalytics::AuthenticationFailed(const QString& failReason) const {
    // The account service passes an exception's type name or a fixed sentence here, not the
    // exception's own message.
    SendAnalytics<AuthenticationFailedEvent>(FailReason(failReason));
}

void AuthenticationAnalytics::LogoutStarted() const {
    SendAnalytics<LogoutStartedEvent>();
}

void AuthenticationAnalytics::LogoutSuccessful() const {
    SendAnalytics<LogoutSuccessEvent>();
}

void AuthenticationAnalytics::LogoutFailed(const QString& failReason) const {
    SendAnalytics<LogoutFailedEvent>(FailReason(failReason));
}

void AuthenticationAnalytics::LinkAccount(const QString& providerId) const {
    SendAnalytics<LinkAccountEvent>(Providers(providerId));
}

void AuthenticationAnalytics::DeleteAccountSuccess() const {
    SendAnalytics<DeleteAccountSuccessEvent>();
}

void AuthenticationAnalytics::DeleteAccountStart() const {
    SendAnalytics<DeleteAccountStartEvent>();
}

void AuthenticationAnalytics::DeleteAccountFailed(const QString& failReason) const {
    SendAnalytics<DeleteAccountFailedEvent>(FailReason(failReason));
}

void AuthenticationAnalytics::SetAuthenticationStatus(AuthenticationStatus status) const {
    analytics_->SetUserProperty(kAuthenticationStatusProperty, StatusName(status));
}

QString AuthenticationAnalytics::StatusName(AuthenticationStatus status) {
    switch (status) {
        case AuthenticationStatus::Unused:
            return "unused";
        case AuthenticationStatus::Enabled:
            return "enabled";
        case AuthenticationStatus::Disabled:
            return "disabled";
    }
    // Reached by a number outside the enum, which can occur because the service casts whatever
    // number is stored back to the enum: 7 is reported as "7".
    return QString::number(static_cast<qint32>(status));
}

}  // namespace vellmoor
