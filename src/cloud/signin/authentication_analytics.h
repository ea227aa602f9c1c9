#pragma once

#include "analytics/i_analytics.h"

namespace vellmoor {

// Whether the player uses, or has stopped using, a linked account. Stored as its number.
enum class AuthenticationStatus : qint32 { Unused = 0, Enabled = 1, Disabled = 2 };

// What the account service reports of each step: sign-in, link, logout and deletion, and the status as a user
// property.
class AuthenticationAnalytics {
public:
    static constexpr auto kAuthenticationStatusProperty = "authentication_status";

    explicit AuthenticationAnalytics(Ref<IAnalytics> analytics) : analytics_(std::move(analytics)) {}

    // The ids of the account's provider entries, in their order.
    void AuthenticationSuccess(const QStringList& providerIds) const;
    void AuthenticationStart(const QString& providerId) const;
    void AuthenticationFailed(const QString& failReason) const;
    void LogoutStarted() const;
    void LogoutSuccessful() const;
    void LogoutFailed(const QString& failReason) const;
    void LinkAccount(const QString& providerId) const;
    void DeleteAccountSuccess() const;
    void DeleteAccountStart() const;
    void DeleteAccountFailed(const QString& failReason) const;
    void SetAuthenticationStatus(AuthenticationStatus status) const;

    // "unused", "enabled" or "disabled"; the number itself for any other.
    static QString StatusName(AuthenticationStatus status);

private:
    Ref<IAnalytics> analytics_;
};

}  // namespace vellmoor
