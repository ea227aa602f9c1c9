#include "engagement/mail/support_email_generator.h"

#include <QLocale>

#include "cloud/i_authentication_service.h"
#include "content/archives/bundle_resources.h"
#include "content/dlc/dlc_metadata_persistence.h"
#include "content/localization/i_localization.h"
#include "core/constants/analytics_constants.h"
#include "core/game_services.h"
#include "economy/credits.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"

namespace vellmoor {
namespace {

QString TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// The language's name in English, as "English" for "en".
QString SystemLanguageName() {
    return QLocale::languageToString(QLocale(Device::Language()).language());
}

// Which package installed the game. A desktop install does not say.
QString InstallerPackageName() {
    return {};
}

}  // namespace

QString SupportEmailGenerator::SupportEmailAddress() {
    return Settings::Text(SupportEmailAddressSetting).trimmed();
}

Task<QString> SupportEmailGenerator::GetEmailUrl(QString origin) const {
    const QString address = SupportEmailAddress();
    if (address.isEmpty()) throw Error("No support mail address is set");
    const QString datasheet = co_await GetDlcDatasheet();
    using namespace CreditAuthentication;

    QString body;
    body += Localize(EnterMessageKey) + "\n\n\n";
    body += "________\n";
    body += "\n";
    body += Localize(WarningKey) + "\n";
    body += "\n";
    body += "User ID: " + Preferences::GetString(AnalyticsConstants::UserIdKey) + "\n";
    body += "\n";
    body += "Entity_00: " + TrueOrFalse(HasFullBlessingOrNoAds()) + "\n";
    body += "\n";
    body += "Entity_01: " + TrueOrFalse(HasGiftOfAbundance()) + "\n";
    body += "\n";
    body += "Entity_02: " + TrueOrFalse(HasGiftOfPerseverance()) + "\n";
    body += "\n";
    body += "Entity_03: " + TrueOrFalse(HasTrinketOfOpening()) + "\n";
    body += "\n";
    body += "Game Version: " + Application::Version() + "\n";
    body += "\n";
    body += "Model: " + Device::Model() + "\n";
    body += "\n";
    body += "OS: " + Device::OperatingSystem() + "\n";
    body += "\n";
    body += "System Language: " + SystemLanguageName() + "\n";
    body += "\n";
    body += "Providers " + GetAuthenticationProvidersInfo();
    body += "\n";
    body += "Key: " + InstallerPackageName() + "\n";
    body += "\n";
    body += Localize(UsDatasheet) + "\n";
    body += datasheet + "\n";
    body += "Origin: " + origin + "\n";

    // The address is a setting, escaped all the same so that it cannot bring a header of its own.
    co_return "mailto:" + EscapeURL(address).replace("%40", "@") + "?subject=" + EscapeURL(Localize(SubjectKey)) +
        "&body=" + EscapeURL(body);
}

// Without an account (the cloud save off, or nobody signed in yet) the list is empty.
QString SupportEmailGenerator::GetAuthenticationProvidersInfo() const {
    QString providers;
    if (const auto authentication = GameServices::GetService<IAuthenticationService>()) {
        const UserInfo user = authentication->LoggedUser();
        if (user.CloudUser) {
            for (const CloudSignIn::ProviderEntry& provider : user.CloudUser->providers)
                providers += " - " + provider.providerId;
        }
    }
    return providers + "\n";
}

namespace {

// What support needs of a datasheet: its version, and each group's archives with the versions they are at. The whole
// datasheet would make the mail some 8 kB, more than a mail program takes in a link.
QString ContentVersion(const DLCVersionDatasheet& datasheet) {
    QString text = datasheet.version + "\n";
    for (const DLCGroupData& group : datasheet.groupDatas) {
        int lowest = std::numeric_limits<int>::max();
        int highest = 0;
        for (const DLCMetadata& archive : group.remoteBundlesMetada) {
            lowest = std::min(lowest, archive.version);
            highest = std::max(highest, archive.version);
        }
        const qsizetype count = std::ssize(group.remoteBundlesMetada);
        text += QString("%1: %2 archives").arg(group.groupID).arg(count);
        if (count > 0) text += QString(", version %1 to %2").arg(lowest).arg(highest);
        text += "\n";
    }
    return text;
}

}  // namespace

Task<QString> SupportEmailGenerator::GetDlcDatasheet() {
    const QString path = DLCMetadataPersistence::DatasheetPath();
    if (QFile::exists(path)) {
        const QByteArray bytes = ReadWholeFile(path);
        try {
            co_return "Remote Datasheet\n\n" + ContentVersion(DLCVersionDatasheet::Parse(bytes, path));
        } catch (const Error&) {
            co_return "Remote Datasheet\n\nunreadable, " + QString::number(bytes.size()) + " bytes\n";
        }
    }
    const auto config = co_await BundleResources::LoadAssetAsync<DLCConfig>("dlc/config", "DLCConfig");
    if (!config) throw Error("The content configuration, dlc/config/DLCConfig, cannot be loaded");
    co_return "Local Datasheet\n\n" + ContentVersion(config->SelectedPlatformDatasheet());
}

QString SupportEmailGenerator::EscapeURL(const QString& text) {
    // Form data keeps letters, digits and "*-._" as they are, writes a space as "+" and every other byte as %XX; the
    // plus signs are spaces only, since a plus sign of the text is %2B by then.
    QByteArray escaped = QUrl::toPercentEncoding(text, "*-._ ", "~");
    escaped.replace(' ', '+');
    return QString::fromLatin1(escaped).replace("+", "%20");
}

}  // namespace vellmoor
