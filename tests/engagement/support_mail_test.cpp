#include <QUrlQuery>

#include "cloud/i_authentication_service.h"
#include "content/archives/bundle_resources.h"
#include "content/dlc/dlc_metadata_persistence.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "engagement/mail/support_email_generator.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/game_test.h"
#include "support/signed_in_account.h"

namespace vellmoor {
namespace {

TEST(SupportMailEscaping, LeavesNoSpaceAsPlusAndNoDelimiterBare) {
    for (const auto& [text, escaped] : std::vector<std::pair<QString, QString>>{{"a b+c&é", "a%20b%2Bc%26%C3%A9"},
                                                                                {"x=1?y#z;w/", "x%3D1%3Fy%23z%3Bw%2F"},
                                                                                {"one\r\ntwo", "one%0D%0Atwo"},
                                                                                {"100% sure", "100%25%20sure"},
                                                                                {"keep-these_.*", "keep-these_.*"},
                                                                                {"", ""}}) {
        EXPECT_EQ(SupportEmailGenerator::EscapeURL(text), escaped) << text.toStdString();
    }
}

using SupportMail = GameTest;

// The settings' support button writes the whole datasheet into the mail: the shipped content's until a downloaded
// one is on the device, then that one as it came. Whatever a field holds stays inside the body; without an address
// no mail opens.
TEST_F(SupportMail, TheSettingsButtonOpensTheMailWithTheDatasheet) {
    const QString hostileId = "x&cc=thief@example.org\r\nBcc: thief@example.org?a=b#top";
    OpenCampaign();
    Preferences::SetString("user-id", hostileId);
    Get<ICredits>()->SetCredits(Credits::GiftOfPerseverance, 1, "test");
    // An account with two sign-in providers, whose ids are anything a server may send.
    GameServices::RegisterService<IAuthenticationService>(std::make_shared<SignedInAccount>(
        CloudSignIn::User{.id = "account", .isAnonymous = false, .providers = {{"games"}, {"p&body=forged"}}}));
    QFile::remove(DLCMetadataPersistence::DatasheetPath());
    const auto config = Await(BundleResources::LoadAssetAsync<DLCConfig>("dlc/config", "DLCConfig"));
    const QString shipped = "Local Datasheet\n\n" + QString::fromUtf8(config->SelectedPlatformDatasheet().ToJsonText());
    const QString remote = R"({"version": "9.9", "platform": 0, "groupDatas": []})";

    Tap("settingsButton");
    for (const QString& datasheet : {shipped, "Remote Datasheet\n\n" + remote}) {
        const qsizetype opened = Device::OpenedUrls().size();
        Tap("supportButton");
        RunUntil([&] { return Device::OpenedUrls().size() > opened; }, "the mail");
        const QUrl mail = Device::OpenedUrls().last();
        const QUrlQuery query(mail);

        EXPECT_EQ(mail.scheme(), "mailto");
        EXPECT_EQ(mail.path(), "support@vellmoor.example");
        EXPECT_FALSE(mail.hasFragment());
        EXPECT_FALSE(mail.query(QUrl::FullyEncoded).contains('+'));
        ASSERT_EQ(query.queryItems().size(), 2);
        EXPECT_EQ(query.queryItems()[0].first, "subject");
        EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), Localize("email_us_subject"));
        EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
                  Localize("email_us_enter_message") + "\n\n\n________\n\n" + Localize("email_us_warning") +
                      "\n\nUser ID: " + hostileId +
                      "\n\nEntity_00: False\n\nEntity_01: False\n\nEntity_02: True\n\nEntity_03: False\n\n"
                      "Game Version: " +
                      Application::Version() + "\n\nModel: " + Device::Model() +
                      "\n\nOS: " + Device::OperatingSystem() +
                      "\n\nSystem Language: English\n\nProviders  - games - p&body=forged\n\nKey: \n\n" +
                      Localize("email_us_datasheet") + "\n" + datasheet + "\nOrigin: settings\n");
        WriteWholeFile(DLCMetadataPersistence::DatasheetPath(), remote.toUtf8());
    }
    EXPECT_TRUE(Find("SettingsPopup"));

    Settings::Set(SupportEmailGenerator::SupportEmailAddressSetting, "");
    ExpectError("No support mail address is set");
    const qsizetype opened = Device::OpenedUrls().size();
    Tap("supportButton");
    Advance(1);
    EXPECT_EQ(Device::OpenedUrls().size(), opened);
}

}  // namespace
}  // namespace vellmoor
