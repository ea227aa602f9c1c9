/*
 * Checks how values set on a remote service replace the shipped defaults. A start reads the
 * defaults and schemas, waits a limited time for the remote set, validates it as a whole, and then
 * either uses it or leaves each key at its default. The archives must therefore be provided before
 * a config is created, and what a run reads is settled by the end of its start. The restart tests
 * follow a set into the next launch, where it is used even offline if it passed and is absent if
 * it was rejected.
 */
#include "content/remote_config/remote_config.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "content/remote_config/cloud_services_initializer.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "platform/assets/archive.h"
#include "platform/async/time.h"
#include "platform/services/outside_services.h"
#include "platform/services/preferences.h"
#include "platform/services/report_file.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "support/engine_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using testing::HasSubstr;

struct LanternRemoteConfig {
    // The key that GetOrDefault uses when it is given none; "Torch" is read into the same type by
    // naming its key.
    static constexpr auto kRemoteKey = "Lantern";
    int Oil = 0;
    RECORD(LanternRemoteConfig, Oil)
};

// "required" appears in both forms, as a list on the object and as a flag on the property "Id".
// The cases below leave out one or the other and expect both to be refused.
constexpr auto kLanternSchema = R"({"type": "object", "properties": {"Lantern": {
    "type": "object", "required": ["Oil"], "properties": {
        "Oil": {"type": "integer", "minimum": 1},
        "LitAt": {"type": "number"},
        "Glow": {"type": "number"},
        "Wicks": {"type": "array", "items": {"type": "object", "properties": {
            "Id": {"type": "string", "required": true}, "Dry": {"type": "boolean"}}, "required": ["Dry"]}}}}}})";

void ProvideDocuments() {
    // "Torch" stands in both documents, and the first one holds, so its default is 3 and not 4. It
    // has no schema, so validation lets whatever comes for it pass.
    Archives::Provide(RemoteConfig::kDefaultsArchive,
                      {{"A.data.json", R"({"Lantern": {"Oil": 30}, "Torch": {"Oil": 3}, "experiment_1": "control"})"},
                       {"B.data.json", R"({"Torch": {"Oil": 4}})"}});
    Archives::Provide(RemoteConfig::kSchemasArchive, {{"Lantern.data.json", kLanternSchema}});
}

// Can be called again within a test: the new config replaces the registered one, as a new start
// would.
Ref<RemoteConfig> Start(Harness& harness) {
    ProvideDocuments();
    const auto config = harness.Await(RemoteConfig::Create());
    GameServices::RegisterService<IRemoteConfig>(config);
    return config;
}

int OilOf(const QString& key) {
    return Get<IRemoteConfig>()->GetValue<LanternRemoteConfig>(key).Oil;
}

using RemoteConfiguration = EngineTest;
using RemoteConfigurationRestart = RestartFixture<Harness>;

TEST_F(RemoteConfiguration, SchemasAreEnforcedAtEveryDepth) {
    RemoteConfigValidator validator;
    validator.AddSchema("Lantern", kLanternSchema);
    // LitAt in the first case is beyond a signed 32-bit integer and must still pass as a number.
    // Keys the schema does not know are let through, while 1.5 fails as an integer and the text
    // "5" as a number.
    const std::pair<const char*, bool> cases[] = {
        {R"({"Oil": 1, "Glow": 2, "LitAt": 4102444800, "Wicks": [{"Id": "a", "Dry": false}]})", true},
        {R"({"Oil": 1, "Glow": 0.5, "Unknown": null})", true},
        {R"({})", false},
        {R"({"Oil": 0})", false},
        {R"({"Oil": 1.5})", false},
        {R"({"Oil": "5"})", false},
        {R"({"Oil": 1, "Wicks": [{"Id": "a"}]})", false},
        {R"({"Oil": 1, "Wicks": [{"Dry": true}]})", false},
        {R"({"Oil": 1, "Wicks": {}})", false},
        {R"([])", false},
        {R"(null)", false},
        {R"({"Oil": )", false},
    };
    // The answers of a check made ahead are taken only for the very same text.
    validator.CheckAhead({{"Lantern", cases[0].first}});
    for (const auto& [text, isValid] : cases) {
        // Each text is checked twice, because an answer that is remembered must equal the one that
        // was worked out.
        EXPECT_EQ(validator.Validate({{"Lantern", text}}), isValid) << text;
        EXPECT_EQ(validator.Validate({{"Lantern", text}}), isValid) << text << ", again";
    }

    // A schema with mistakes of its own is refused when it is added: here a property without a
    // type, then a required key that is not declared.
    EXPECT_THROW(validator.AddSchema("A", R"({"type": "object", "properties": {"A": {}}})"), Error);
    EXPECT_THROW(validator.AddSchema("A", R"({"type": "object", "required": ["A"]})"), Error);
    EXPECT_THROW(validator.AddSchema("Lantern", kLanternSchema), Error) << "a second schema for one key";
}

TEST_F(RemoteConfiguration, RemoteValuesReplaceTheirDefaultsAndARecordIsReadOnce) {
    SetRemoteValue("Lantern", R"({"Oil": 5})");
    // With no schema for it this does not get the remote set rejected. The fault comes out when
    // the value is read as a record, and the read then falls back to the default.
    SetRemoteValue("Torch", "no record, and no schema to say so");
    Start(*this);
    EXPECT_NEAR(Time::RealNow(), 2.5, 0.5);

    const auto& lantern = RemoteConfigGetter::GetOrDefault<LanternRemoteConfig>();
    EXPECT_EQ(lantern.Oil, 5);
    // The same address both times: the record is parsed once and handed out by reference.
    EXPECT_EQ(&lantern, &RemoteConfigGetter::GetOrDefault<LanternRemoteConfig>());
    ExpectError("Torch, line 1");
    EXPECT_EQ(RemoteConfigGetter::GetOrDefault<LanternRemoteConfig>("Torch").Oil, 3) << "The first default holds";
    ExpectError("Candle key not found in default values");
    // A key without remote value or default gives a record with its fields' initial values, so Oil
    // is 0.
    EXPECT_EQ(OilOf("Candle"), 0);
}

// Lantern lacks its required Oil, and that alone sends Torch back to 3 although its 9 would have
// been fine. The experiment's variant is reported as a user property all the same.
TEST_F(RemoteConfiguration, OneRejectedValueSendsEveryKeyToItsDefault) {
    SetRemoteValue("Lantern", R"({"Wicks": []})");
    SetRemoteValue("Torch", R"({"Oil": 9})");
    SetRemoteValue("experiment_1", "variant");
    Start(*this);
    EXPECT_EQ(OilOf("Lantern"), 30);
    EXPECT_EQ(OilOf("Torch"), 3);
    EXPECT_THAT(Logged("Rejected with message:Remote value [Lantern] rejected:").join("").toStdString(),
                HasSubstr("Oil"));
    EXPECT_EQ(SentUserProperty("experiment_1"), "variant");
}

TEST_F(RemoteConfiguration, AReadBeforeTheEndLocksTheRunToTheDefaults) {
    SetRemoteValue("Lantern", R"({"Oil": 5})");
    ProvideDocuments();
    const auto config = std::make_shared<RemoteConfig>();
    // Started but not awaited, so the read below comes while the remote set is still on its way.
    config->Initialize();
    ExpectError("Trying to GetValue before initialization");
    EXPECT_EQ(config->GetValue<LanternRemoteConfig>("Lantern").Oil, 30);
    Await(config->Initialized());
    // The remote 5 has had time to arrive, but an answer already given out must not change within
    // the run.
    EXPECT_EQ(config->GetValue<LanternRemoteConfig>("Lantern").Oil, 30);
}

TEST_F(RemoteConfigurationRestart, ALateAnswerCountsFromTheNextStartEvenOffline) {
    Launch([](Harness& harness) {
        SetRemoteValue("Lantern", R"({"Oil": 5})");
        OutsideServices::SetMode(OutsideService::RemoteConfig, ServiceMode::Stall);
        Start(harness);
        // The start waits 10 seconds for a silent service and then goes on with the defaults.
        EXPECT_NEAR(Time::RealNow(), 10, 0.1);
        OutsideServices::SetMode(OutsideService::RemoteConfig, ServiceMode::Working);
        harness.RunUntil([&] { return !harness.Logged("Remote data is available now.").isEmpty(); });
        // The values have come by now and are kept for later; this run stays with the default.
        EXPECT_EQ(OilOf("Lantern"), 30);
    });
    Launch([](Harness& harness) {
        OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
        Start(harness);
        // Offline there is nothing to wait for, so the start must not use up the 10 seconds.
        EXPECT_LT(Time::RealNow(), 3);
        EXPECT_EQ(OilOf("Lantern"), 5);
    });
}

// A rejected set is never carried to the next start, whether it was checked when the fetch ended or came late.
TEST_F(RemoteConfigurationRestart, RejectedValuesAreNotKeptForTheNextStart) {
    const auto preferencesHold = [](const QString& text) {
        // Written out first, so the file shows what is in memory. The LitAt numbers serve as marks
        // that are easy to find in its text.
        Preferences::Save();
        QFile file(Application::DataFolder() + "/preferences.json");
        return file.open(QFile::ReadOnly) && file.readAll().contains(text.toUtf8());
    };
    Launch([&](Harness& harness) {
        SetRemoteValue("Lantern", R"({"Oil": 5, "LitAt": 987654321})");
        Start(harness);
        // Proves that a kept set can be found this way at all; without it the checks for absence
        // would mean little.
        EXPECT_TRUE(preferencesHold("987654321")) << "a set that passed is kept";
        // Oil is below the minimum of 1, so the set is rejected as soon as the fetch ends. The
        // next launch takes the other way, where the set comes after the start.
        SetRemoteValue("Lantern", R"({"Oil": 0, "LitAt": 123456789})");
        Start(harness);
        EXPECT_EQ(OilOf("Lantern"), 30);
        EXPECT_FALSE(preferencesHold("123456789"));
    });
    Launch([&](Harness& harness) {
        OutsideServices::SetMode(OutsideService::RemoteConfig, ServiceMode::Stall);
        Start(harness);
        OutsideServices::SetMode(OutsideService::RemoteConfig, ServiceMode::Working);
        harness.RunUntil([&] { return !harness.Logged("Remote data is available now.").isEmpty(); });
        EXPECT_FALSE(preferencesHold("123456789"));
    });
    Launch([](Harness& harness) {
        OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
        Start(harness);
        // Neither the rejected 0 nor the earlier 5 is left. No rejection is logged either, so no
        // bad set was stored to be checked again.
        EXPECT_EQ(OilOf("Lantern"), 30);
        EXPECT_THAT(harness.Logged("Rejected with message"), testing::IsEmpty());
    });
}

TEST_F(RemoteConfiguration, ComesFromAServerAndSurvivesItsNonsense) {
    QByteArray body = "<html>Sign in to this network</html>";
    QByteArray request;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The handlers hold references to body and request, so changing body between two starts
    // changes what the server answers.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            request = socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        });
    });
    Settings::Set("hosts/remote_config", "http://127.0.0.1:" + QString::number(server.serverPort()) + "/live");

    ExpectError("Fetch encountered an error");
    // The sign-in page comes with status 200, so it has to be told from real values by its
    // content.
    Start(*this);
    EXPECT_EQ(OilOf("Lantern"), 30);

    body = R"({"Lantern": {"Oil": 7}})";
    Start(*this);
    EXPECT_EQ(OilOf("Lantern"), 7);
    // The file name is appended to the configured path, and the space after it shows that the
    // address ends there.
    EXPECT_TRUE(request.startsWith("GET /live/remote-config.json "));
}

TEST_F(RemoteConfiguration, TheShippedDefaultsPassTheShippedSchemas) {
    // Created without the documents the other tests provide, so the archives that ship with the
    // game are the ones read and checked.
    Await(RemoteConfig::Create());
    EXPECT_THAT(Logged("Rejected with message"), testing::IsEmpty());
    EXPECT_THAT(Logged("is duplicated"), testing::IsEmpty());
}

TEST_F(RemoteConfiguration, CloudDependenciesAreCheckedUntilTheyAreUsable) {
    // A file where the reports' folder should be keeps that folder from being made, which is how
    // the dependencies are rendered unusable.
    QFile obstacle(ReportFile::Folder());
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    ExpectError("Could not resolve all dependencies: UnavailableMissing");
    EXPECT_FALSE(Await(CloudServicesInitializer::CheckCloudDependencies()));
    // remove closes the file before deleting it. The failed answer is not remembered, so the next
    // check looks again, while after a success the answer is there at once.
    obstacle.remove();
    EXPECT_TRUE(Await(CloudServicesInitializer::CheckCloudDependencies()));
    EXPECT_TRUE(CloudServicesInitializer::CheckCloudDependencies().IsCompleted());
}

}  // namespace
}  // namespace vellmoor
