#include "platform/async/time.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "storage/database_service.h"
#include "storage/database_with_metadata.h"
#include "storage/error_history.h"
#include "storage/persistent_data.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

NAMED_ENUM(Mood, Calm, Wary, Grim);

struct DiaryDao : IncrementedIdDao {
    QString Text;
    bool IsRead = false;
    DERIVED_RECORD(DiaryDao, IncrementedIdDao, Text, IsRead)
};

Ref<IPersistentData> OpenSave(Harness& harness) {
    GameServices::RegisterService<IDatabaseService>(harness.Await(DatabaseService::Create()));
    return harness.Await(PersistentData::Create(Get<IDatabaseService>()->GetDatabaseProvider()));
}

DatabaseWithMetadata& Tracked() {
    return dynamic_cast<DatabaseWithMetadata&>(*GameDatabase());
}

using Save = EngineTest;
using SaveRestart = RestartFixture<Harness>;

TEST_F(Save, NumbersRecordsAndUpdatesSingleColumns) {
    OpenSave(*this);
    for (const int expectedId : {0, 1, 2}) {
        const auto entry = Await(IncrementedIdDao::CreateDaoWithNextId<DiaryDao>(GameDatabase()));
        EXPECT_EQ(entry.Id, expectedId);
        GameDatabase()->InsertData(entry);
    }

    const QString text = "\"; DELETE FROM DiaryDao; --'";
    UpdateColumn<DiaryDao>("Id", 1, "Text", text);
    UpdateColumn<DiaryDao>("IsRead", true);
    ExpectError("Types are different. Generic: ErrorHistoryDao \\| UpdateData: DiaryDao");
    Get<IDatabaseService>()->RunUpdate<ErrorHistoryDao>(DatabaseUpdateData::Create<DiaryDao>("IsRead", false));

    const auto entries = Await(GameDatabase()->GetTable<DiaryDao>());
    EXPECT_TRUE(std::ranges::all_of(entries, &DiaryDao::IsRead));
    EXPECT_EQ(std::ranges::count(entries, text, &DiaryDao::Text), 1);
    EXPECT_EQ(Await(GameDatabase()->ReadQuery<DiaryDao>(SqlQueries::SelectWhereId<DiaryDao>(1))).at(0).Text, text);
}

TEST_F(Save, TheErrorHistoryKeepsEveryEntry) {
    OpenSave(*this);
    ErrorHistoryRegister::Register("Migration failed", "it's \"bad\"\n");
    ErrorHistoryRegister::Register("Migration failed", "again");
    const auto rows = Await(GameDatabase()->GetTable<ErrorHistoryDao>());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Data, "it's \"bad\"\n");
    EXPECT_LT(rows[0].Id, rows[1].Id);
}

TEST_F(SaveRestart, ValuesCountAtOnceAndSurviveAnImmediateQuit) {
    Launch([](Harness& harness) {
        const auto data = OpenSave(harness);
        EXPECT_EQ(data->GetValue("mood", Mood::Wary), Mood::Wary);
        data->SetValue("mood", Mood::Calm);
        data->SetValue("mood", Mood::Grim);
        data->SetValue("ticks", 638'000'000'000'000'001);
        data->SetValue("name", "Wren");
        EXPECT_EQ(data->GetValue<int>("mood"), 2);
    });
    Launch([](Harness& harness) {
        const auto data = OpenSave(harness);
        EXPECT_EQ(data->GetValue<Mood>("mood"), Mood::Grim);
        EXPECT_EQ(data->GetValue<qint64>("ticks"), 638'000'000'000'000'001);
        harness.ExpectError("cannot be read as int, your data is: \n\"Wren\"");
        EXPECT_EQ(data->GetValue("name", 7), 7);
        EXPECT_EQ(data->GetValue<QString>("name"), "Wren");
    });
}

TEST_F(SaveRestart, EveryWriteAndNoReadRenewsTheMetadata) {
    const qint64 opened = options.now.toSecsSinceEpoch();
    Launch([&](Harness& harness) {
        const auto data = OpenSave(harness);
        EXPECT_TRUE(Tracked().Metadata().IsFresh());
        int updates = 0;
        Tracked().OnDatabaseUpdated.Subscribe(data, [&] { ++updates; });

        harness.Advance(5);
        data->SetValue("heard", true);
        data->SetValue("seen", true);
        const FileMetadata first = Tracked().Metadata();
        EXPECT_EQ(first.Id.size(), 36);
        const QByteArray bytes = harness.Await(GameDatabase()->GetBytes());
        EXPECT_TRUE(bytes.contains(first.Id.toUtf8())) << "The file that leaves has the metadata of its last write";
        EXPECT_EQ(Tracked().Metadata(), first);
        harness.Await(GameDatabase()->RewriteDatabase(bytes));
        const QString last = Tracked().Metadata().Id;
        EXPECT_NE(last, first.Id);
        EXPECT_EQ(updates, 3);

        harness.Shutdown();
        SqlConnection file(Application::DataFolder() + "/CloudData.db");
        EXPECT_EQ(file.Execute("SELECT Guid FROM FileMetadataDAO").rows.at(0).at(0).As<QString>(), last);
    });
    options.now = options.now.addDays(1);
    Launch([&](Harness& harness) {
        OpenSave(harness);
        EXPECT_FALSE(Tracked().Metadata().IsFresh());
        EXPECT_EQ(Tracked().Metadata().CreationDate, opened);
        EXPECT_EQ(Tracked().Metadata().TimeStamp, opened + 5);
    });
}

TEST_F(Save, AFileThatIsNoDatabaseIsReportedAndLeftAlone) {
    const QByteArray letter = QByteArray("Dear diary, ").repeated(500);
    QFile file(Application::DataFolder() + "/CloudData.db");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    file.write(letter);

    ExpectError("CloudData.db: file is not a database");
    EXPECT_THROW(OpenSave(*this), Error);
    Shutdown();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), letter);
}

}  // namespace
}  // namespace vellmoor
