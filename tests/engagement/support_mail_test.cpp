/*
 * Checks how text is escaped for a mailto link, then follows the settings' support button through
 * to the mail it opens. The first test compares escaped strings; the second sets up the player's
 * state, taps the button and parses the opened address back into subject and body. Its steps build
 * on each other and must keep their order: the shipped datasheet, the downloaded one, no mail
 * program, no address.
 */
#include <QUrlQuery>
#include <ranges>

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
#include "platform/text/label.h"
#include "support/game_test.h"
#include "support/signed_in_account.h"

namespace vellmoor {
namespace {

TEST(SupportMailEscaping, LeavesNoSpaceAsPlusAndNoDelimiterBare) {
    // Each character outside the unreserved set becomes the percent codes of its UTF-8 bytes, so é
    // gives the two codes %C3%A9. A percent sign is escaped as well, or the text after it could be
    // read as a code: "100% sure" gives "100%25%20sure".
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

// The settings' support button writes the content version into the mail: the shipped content's until a downloaded
// one is on the device, then that one. Whatever a field holds stays inside the body; without a mail program the
// address is shown and the mail put on the clipboard; without an address no mail opens.
TEST_F(SupportMail, TheSettingsButtonOpensTheMailWithTheDatasheet) {
    // Holds the characters that could end the body early: & starts another field, # a fragment,
    // and the line break another mail header.
    const QString hostileId = "x&cc=thief@example.org\r\nBcc: thief@example.org?a=b#top";
    OpenCampaign();
    Preferences::SetString("user-id", hostileId);
    Get<ICredits>()->SetCredits(Credits::GiftOfPerseverance, 1, "test");
    // An account with two sign-in providers, whose ids are anything a server may send.
    GameServices::RegisterService<IAuthenticationService>(std::make_shared<SignedInAccount>(
        CloudSignIn::User{.id = "account", .isAnonymous = false, .providers = {{"games"}, {"p&body=forged"}}}));
    // A datasheet left on the device would be reported in place of the shipped one in the first
    // pass below.
    QFile::remove(DLCMetadataPersistence::DatasheetPath());
    const auto config = Await(BundleResources::LoadAssetAsync<DLCConfig>("dlc/config", "DLCConfig"));
    // Of the datasheet, its version and each group's archives: the whole of it would make the mail too long for a link.
    const DLCVersionDatasheet& datasheet = config->SelectedPlatformDatasheet();
    // Built from the loaded config, so the expected text follows the shipped content when that
    // changes.
    QString shipped = "Local Datasheet\n\n" + datasheet.version + "\n";
    for (const DLCGroupData& group : datasheet.groupDatas) {
        // minmax needs at least one element, so every shipped group must have an archive.
        const auto [lowest, highest] =
            std::ranges::minmax(group.remoteBundlesMetada | std::views::transform(&DLCMetadata::version));
        shipped += QString("%1: %2 archives, version %3 to %4\n")
                       .arg(group.groupID)
                       .arg(group.remoteBundlesMetada.size())
                       .arg(lowest)
                       .arg(highest);
    }
    // The two versions differ so that lowest and highest can be told apart: 2 and 5 give "version
    // 2 to 5".
    const QString remote =
        R"({"version": "9.9", "platform": 0, "groupDatas": [{"groupID": "World2", "remoteBundlesMetada": [
        {"dlcName": "a", "dlcSize": 1, "version": 2, "integrityValue": "x"},
        {"dlcName": "b", "dlcSize": 1, "version": 5, "integrityValue": "y"}]}]})";

    Tap("settingsButton");
    for (const QString& datasheet :
         {shipped, QString("Remote Datasheet\n\n9.9\nWorld2: 2 archives, version 2 to 5\n")}) {
        // Counted before the tap, so that the second pass waits for its own mail and does not read
        // the first one again.
        const qsizetype opened = Device::OpenedUrls().size();
        Tap("supportButton");
        RunUntil([&] { return Device::OpenedUrls().size() > opened; }, "the mail");
        const QUrl mail = Device::OpenedUrls().last();
        const QUrlQuery query(mail);

        EXPECT_EQ(mail.scheme(), "mailto");
        EXPECT_EQ(mail.path(), "support@vellmoor.example");
        EXPECT_FALSE(mail.hasFragment());
        EXPECT_FALSE(mail.query(QUrl::FullyEncoded).contains('+'));
        // An unescaped & in the user id or in the provider "p&body=forged" would add a third item.
        // The assertion also guards the indexing that follows.
        ASSERT_EQ(query.queryItems().size(), 2);
        EXPECT_EQ(query.queryItems()[0].first, "subject");
        EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), Localize("email_us_subject"));
        // The whole body is compared after decoding, so the odd ids must come back character for
        // character.
        EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
                  Localize("email_us_enter_message") + "\n\n\n________\n\n" + Localize("email_us_warning") +
                      "\n\nUser ID: " + hostileId +
                      "\n\nEntity_00: False\n\nEntity_01: False\n\nEntity_02: True\n\nEntity_03: False\n\n"
                      "Game Version: " +
                      Application::Version() + "\n\nModel: " + Device::Model() +
                      "\n\nOS: " + Device::OperatingSystem() +
                      "\n\nSystem Language: English\n\nProviders  - games - p&body=forged\n\nKey: \n\n" +
                      Localize("email_us_datasheet") + "\n" + datasheet + "\nOrigin: settings\n");
        // The limit is on the encoded length, where a space or a line feed counts as three
        // characters.
        EXPECT_LT(mail.toEncoded().size(), 3000);
        // Written after the first mail has been checked, so only the second pass finds a
        // downloaded datasheet.
        WriteWholeFile(DLCMetadataPersistence::DatasheetPath(), remote.toUtf8());
    }
    EXPECT_TRUE(Find("SettingsPopup"));

    // A machine without a mail program: the address is shown, and the mail waits on the clipboard.
    Device::SetNoProgramFor({"mailto"});
    Tap("supportButton");
    RunUntil([&] { return Find("GenericInfoPopup"); }, "the address");
    EXPECT_EQ(Find<Label>("GenericInfoPopup/infoText")->Text(),
              Localize("email_us_no_mail_program", QString("support@vellmoor.example")));
    // The clipboard holds plain text, so nothing in it is percent-encoded.
    EXPECT_TRUE(
        Device::ClipboardText().startsWith("To: support@vellmoor.example\nSubject: " + Localize("email_us_subject") +
                                           "\n\n" + Localize("email_us_enter_message")));
    EXPECT_TRUE(Device::ClipboardText().endsWith("\nOrigin: settings\n"));
    Tap("GenericInfoPopup/okButton");
    // With a mail program available again, the empty address below is what has to stop the mail.
    Device::SetNoProgramFor({});

    Settings::Set(SupportEmailGenerator::SupportEmailAddressSetting, "");
    ExpectError("No support mail address is set");
    const qsizetype opened = Device::OpenedUrls().size();
    Tap("supportButton");
    // A mail that must not open gives nothing to wait for, so the game runs on a little before the
    // count is compared.
    Advance(1);
    EXPECT_EQ(Device::OpenedUrls().size(), opened);
}

}  // namespace
}  // namespace vellmoor
