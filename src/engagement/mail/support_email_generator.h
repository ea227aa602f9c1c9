#pragma once

#include "platform/async/lifetime.h"
#include "platform/async/task.h"

namespace vellmoor {

// Builds the mailto link of the support mail: a localized subject, room for the player's message, and a datasheet
// about the player, the device and the content version, so that support can answer without asking first.
class SupportEmailGenerator : public Shared {
public:
    static constexpr auto SubjectKey = "email_us_subject";
    static constexpr auto EnterMessageKey = "email_us_enter_message";
    static constexpr auto WarningKey = "email_us_warning";
    static constexpr auto UsDatasheet = "email_us_datasheet";
    static constexpr auto SupportEmailAddressSetting = "addresses/support_mail";

    // `origin` names the button that led here. Fails when there is no address to write to, or no datasheet.
    Task<QString> GetEmailUrl(QString origin) const;
    // " - id" for each sign-in provider of the account, on one line that it ends.
    QString GetAuthenticationProvidersInfo() const;
    // The version of the downloaded content's datasheet, or else of the one that ships with the game, with the versions
    // of each group's archives.
    static Task<QString> GetDlcDatasheet();
    // Form escaping with UTF-8 bytes as %XX, and every space as %20: "a b+c&é" is "a%20b%2Bc%26%C3%A9". Nothing
    // that passes through it can end a field or start another.
    static QString EscapeURL(const QString& text);

    static QString SupportEmailAddress();
};

}  // namespace vellmoor
