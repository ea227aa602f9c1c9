#include "platform/async/time.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "storage/database_service.h"
#include "storage/database_with_metadata.h"
#include "storage/error_history.h"
#include "storage/persistent_data.h"
#include "storage/save_files.h"
#include "storage/writes_together.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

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
    const SqlQuery second = SqlQueries::SelectWhereId<DiaryDao>(1);
    EXPECT_EQ(second.text, "SELECT * FROM `DiaryDao` WHERE `Id`=1");
    EXPECT_EQ(Await(GameDatabase()->ReadQuery<DiaryDao>(second)).at(0).Text, text);
    const SqlQuery byText = SqlQueries::SelectWhereEnum<DiaryDao>("Text", text);
    EXPECT_THAT(byText.arguments, testing::SizeIs(1)) << "A text is bound";
    EXPECT_EQ(Await(GameDatabase()->ReadQuery<DiaryDao>(byText)).at(0).Id, 1);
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

QString SavePath() {
    return Application::DataFolder() + "/CloudData.db";
}

// The cloud save tells copies of the save apart by the metadata inside the file: each write's own follows it into the
// file as the next request, so whatever is queued after a write finds that write's metadata there.
TEST_F(Save, EachWriteStoresItsOwnMetadataInItsOwnRequest) {
    const auto data = OpenSave(*this);
    Step(2);
    SqlConnection file(SavePath());
    const auto stored = [&] {
        const auto rows = file.Execute("SELECT Guid FROM FileMetadataDAO").rows;
        return rows.empty() ? QString() : rows[0][0].As<QString>();
    };
    QStringList issued;
    for (const char* key : {"heard", "seen", "told"}) {
        data->SetValue(key, true);
        issued << Tracked().Metadata().Id;
    }
    const auto read = GameDatabase()->GetTable<PersistentDataDAO>();
    QStringList seenInFile;
    int passes = 0;
    while (!read.IsCompleted()) {
        Step();
        ++passes;
        if (!stored().isEmpty() && seenInFile.value(seenInFile.size() - 1) != stored()) seenInFile << stored();
    }
    EXPECT_EQ(passes, 4) << "Three writes, each with its metadata, and then the read";
    EXPECT_EQ(seenInFile, issued);

    {
        const WritesTogether together;
        data->SetValue("heard", false);
        data->SetValue("seen", false);
    }
    Step();
    EXPECT_EQ(stored(), Tracked().Metadata().Id) << "Writes made together take their metadata into their one request";
}

// Found with pending payments and seen flags: kept in memory, they were those of the save that a cloud copy had
// replaced while the game ran, until it was started again.
TEST_F(Save, ValuesAreReadAgainWhenAnotherSaveTakesThePlaceOfTheFile) {
    const auto data = OpenSave(*this);
    data->SetValue("pending", 1);
    const QByteArray cloudCopy = Await(GameDatabase()->GetBytes());
    data->SetValue("pending", 0);
    data->SetValue("seen", true);
    Await(GameDatabase()->RewriteDatabase(cloudCopy));
    data->SetValue("told", true);
    RunUntil([&] { return data->GetValue("pending", 0) == 1; }, "the values of the save that came in");
    EXPECT_FALSE(data->HasValue("seen"));
    EXPECT_TRUE(data->GetValue("told", false)) << "set while the values were read again";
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

// Flips one bit of the first `text` that lies in the page of the file that holds `table`, or in the schema's page.
void FlipBitIn(const QString& path, const QString& table, const QByteArray& text) {
    int page = 1;
    if (!table.isEmpty()) {
        SqlConnection file(path);
        page = file.Execute("SELECT rootpage FROM sqlite_master WHERE name = ?", {table}).rows.at(0).at(0).As<int>();
    }
    QByteArray bytes = ReadWholeFile(path);
    const int pageSize = static_cast<quint8>(bytes[16]) << 8 | static_cast<quint8>(bytes[17]);
    const qsizetype found = bytes.indexOf(text, (page - 1) * pageSize);
    ASSERT_TRUE(found >= 0 && found < page * pageSize) << text.toStdString();
    bytes[found + text.size() - 1] ^= 1;
    WriteWholeFile(path, bytes);
}

struct Damage {
    const char* what;
    std::function<void()> make;
    const char* cause;
};

// Found with a save whose index had lost a row: it was opened without a word, and the coins then stood twice.
TEST_F(SaveRestart, ADamagedFileIsKeptAsideAsItWasNeverWrittenAndNamed) {
    const Damage damages[] = {
        {"not a database", [] { WriteWholeFile(SavePath(), QByteArray("Dear diary, ").repeated(500)); },
         "file is not a database"},
        // SQLite's quick check does not compare an index with its table.
        {"a broken index", [] { FlipBitIn(SavePath(), "sqlite_autoindex_PersistentDataDAO_1", "coins"); },
         "missing from index"},
        // The check passes, and the read of the table breaks.
        {"a renamed column", [] { FlipBitIn(SavePath(), "", "Serialization"); },
         "the column Serialization of PersistentDataDAO reads as Serializatioo"},
        // Found with the piggy bank's table dropped: it was made anew, empty, and 300 points became 60.
        {"a lost table", [] { SqlConnection(SavePath()).Execute("DROP TABLE PersistentDataDAO"); },
         "the table PersistentDataDAO is missing"},
        {"a lost column",
         [] { SqlConnection(SavePath()).Execute("ALTER TABLE PersistentDataDAO DROP COLUMN Serialization"); },
         "the column Serialization of PersistentDataDAO is missing"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        options.dataFolder = folder.filePath(damage.what);
        Launch([](Harness& harness) {
            const auto data = OpenSave(harness);
            data->SetValue("coins", 120);
            data->SetValue("gems", 3);
        });
        Launch([&](Harness&) { damage.make(); });
        Launch([&](Harness& harness) {
            const QByteArray damaged = ReadWholeFile(SavePath());
            EXPECT_THAT([&] { OpenSave(harness); }, ThrowsMessage<DamagedSaveError>(HasSubstr(damage.cause)));
            harness.Shutdown();
            EXPECT_FALSE(QFile::exists(SavePath()));
            EXPECT_EQ(ReadWholeFile(Application::DataFolder() + "/CloudData.damaged.db"), damaged);
        });
        // Until the player has chosen, the next start finds it as damaged as before and makes no new save.
        Launch([](Harness& harness) {
            EXPECT_THAT([&] { OpenSave(harness); }, ThrowsMessage<DamagedSaveError>(HasSubstr("no choice was made")));
            harness.Shutdown();
            EXPECT_FALSE(QFile::exists(SavePath()));
        });
    }
}

NAMED_ENUM(Metal, Copper, Silver, Gold = 5);

struct PurseDao {
    int Id = 0;
    int Coins = 0;
    int Count = 0;
    double Weight = 0;
    std::optional<int> Lent;
    Metal Clasp = Metal::Copper;
    QDateTime Sewn;
    qint64 LastOpened = 0;
    RECORD(PurseDao, Id, Coins, Count, Weight, Lent, Clasp, Sewn, LastOpened)
    PRIMARY_KEY(Id)
    STORED_VALUES(VALUES_OF(Coins, 0, 9999), VALUES_OF(Weight, 0, 100), MOMENT_VALUES(LastOpened))
};

// Found with one flipped bit in the coins, which the file's check passes: the wallet showed "-30,847". A wallet that
// held text or NULL read as 0 and was saved over; a count past 32 bits came back as -1. The file is looked through
// when it is first opened, so a table that the game reads only later is no exception.
TEST_F(SaveRestart, AValueThatNoPlayCanMakeIsDamageAndNeverReadAsAnother) {
    const std::pair<const char*, const char*> damages[] = {
        {"Coins = -30847", "the column Coins of PurseDao holds -30847"},
        {"Coins = 'many'", "the column Coins of PurseDao holds 'many'"},
        {"Coins = NULL", "the column Coins of PurseDao holds NULL"},
        {"Coins = 2.5", "the column Coins of PurseDao holds 2.5"},
        {"Count = 4294967295", "the column Count of PurseDao holds 4294967295"},
        {"Weight = 1e999", "the column Weight of PurseDao holds inf"},
        {"Weight = 'heavy'", "the column Weight of PurseDao holds 'heavy'"},
        // An enumeration holds one of its members, not any number between them; moments lie between 1970 and the
        // last that a clock makes, and the energy's refill time of the year 9999 showed "2912379d 13h" to wait.
        {"Clasp = 3", "the column Clasp of PurseDao holds 3"},
        {"Sewn = 3155378112000000000", "the column Sewn of PurseDao holds 3155378112000000000"},
        {"Sewn = 620512704000000000", "the column Sewn of PurseDao holds 620512704000000000"},
        {"LastOpened = 253402214400", "the column LastOpened of PurseDao holds 253402214400"},
        {"LastOpened = -84326400", "the column LastOpened of PurseDao holds -84326400"},
    };
    for (int index = 0; const auto& [change, cause] : damages) {
        SCOPED_TRACE(change);
        options.dataFolder = folder.filePath(QString::number(index++));
        Launch([](Harness& harness) {
            OpenSave(harness);
            // A moment later than now is no damage: a clock that was ahead makes one.
            GameDatabase()->InsertData(PurseDao{.Id = 1,
                                                .Coins = 120,
                                                .Count = 7,
                                                .Weight = 0.5,
                                                .Clasp = Metal::Gold,
                                                .Sewn = Time::UtcNow().addYears(30),
                                                .LastOpened = 2727043200});
            GameDatabase()->InsertData(PurseDao{.Id = 2});
        });
        Launch([&](Harness&) {
            SqlConnection(SavePath()).Execute(QString("UPDATE PurseDao SET %1 WHERE Id = 2").arg(change));
        });
        Launch([&](Harness& harness) {
            const QByteArray damaged = ReadWholeFile(SavePath());
            EXPECT_THAT([&] { OpenSave(harness); }, ThrowsMessage<DamagedSaveError>(HasSubstr(cause)));
            harness.Shutdown();
            EXPECT_EQ(ReadWholeFile(Application::DataFolder() + "/CloudData.damaged.db"), damaged);
        });
    }
}

// What the game itself would make of a row outside its values is refused, rather than stored to make the save damaged.
TEST_F(Save, ARowOutsideItsValuesIsNeverWritten) {
    OpenSave(*this);
    GameDatabase()->InsertData(PurseDao{.Id = 1, .Coins = 5, .Lent = std::nullopt});
    ExpectError("Refused to write a row in which the column Coins of PurseDao holds -1");
    GameDatabase()->InsertData(PurseDao{.Id = 1, .Coins = -1});
    const auto purses = Await(GameDatabase()->GetTable<PurseDao>());
    ASSERT_EQ(purses.size(), 1u);
    EXPECT_EQ(purses[0].Coins, 5);

    SqlConnection(SavePath()).Execute("UPDATE PurseDao SET Coins = -2");
    EXPECT_THROW(Await(GameDatabase()->GetTable<PurseDao>()), DamagedSaveError) << "what another program wrote in play";
}

int PageSizeOf(const QString& path) {
    return SqlConnection(path).Execute("PRAGMA page_size").rows.at(0).at(0).As<int>();
}

// Rewrites a save as the game made them with SQLite's usual 4 KB pages.
void UseLargePages(const QString& path) {
    SqlConnection file(path);
    file.Execute("PRAGMA page_size = 4096");
    file.Execute("VACUUM");
}

// A save spreads over many small tables, each on pages of its own: with 4 KB pages a player's save passed 200 kB.
TEST_F(SaveRestart, ASaveHasSmallPagesAndAnOlderSoundOneIsRewrittenWithThem) {
    Launch([](Harness& harness) { OpenSave(harness)->SetValue("coins", 120); });
    EXPECT_EQ(PageSizeOf(folder.filePath("CloudData.db")), SqlConnection::PageSize);

    Launch([](Harness&) {
        UseLargePages(SavePath());
        ASSERT_EQ(PageSizeOf(SavePath()), 4096);
    });
    Launch([](Harness& harness) {
        EXPECT_EQ(OpenSave(harness)->GetValue("coins", 0), 120);
        harness.Shutdown();
        EXPECT_EQ(PageSizeOf(SavePath()), SqlConnection::PageSize);
    });

    // A damaged one is kept aside as it was, pages and all.
    Launch([](Harness&) {
        UseLargePages(SavePath());
        FlipBitIn(SavePath(), "sqlite_autoindex_PersistentDataDAO_1", "coins");
    });
    Launch([](Harness& harness) {
        const QByteArray damaged = ReadWholeFile(SavePath());
        EXPECT_THROW(OpenSave(harness), DamagedSaveError);
        harness.Shutdown();
        EXPECT_EQ(ReadWholeFile(Application::DataFolder() + "/CloudData.damaged.db"), damaged);
    });
}

// A column name with a flipped bit passes the check, and in a file from before the list of its tables only the read of
// its table finds it. A save with larger pages is not rewritten with small ones until it has been read whole, so that
// what is kept aside is the file the player had.
TEST_F(SaveRestart, DamageFoundInPlayStopsEveryWriteAndTellsThePlayerOnce) {
    for (const int pageSize : {SqlConnection::PageSize, 4096}) {
        SCOPED_TRACE(pageSize);
        options.dataFolder = folder.filePath(QString::number(pageSize));
        Launch([](Harness& harness) {
            OpenSave(harness)->SetValue("coins", 120);
            GameDatabase()->InsertData(DiaryDao{.Text = "kept"});
        });
        Launch([&](Harness&) {
            SqlConnection(SavePath()).Execute("DROP TABLE StoredTableDao");
            if (pageSize > SqlConnection::PageSize) UseLargePages(SavePath());
            FlipBitIn(SavePath(), "", "IsRead");
        });
        Launch([&](Harness& harness) {
            const auto data = OpenSave(harness);
            QStringList told;
            SaveFiles::OnProgressUnsaved.Subscribe(data, [&](const QString& file, const QString&) { told << file; });
            EXPECT_EQ(data->GetValue("coins", 0), 120);
            EXPECT_THROW(harness.Await(GameDatabase()->GetTable<DiaryDao>()), DamagedSaveError);
            data->SetValue("coins", 0);
            GameDatabase()->InsertData(DiaryDao{.Text = "lost"});
            EXPECT_THROW(harness.Await(GameDatabase()->GetTable<PersistentDataDAO>()), DamagedSaveError);
            EXPECT_THAT(told, ElementsAre(SavePath()));
            harness.Shutdown();

            const QString keptAsidePath = Application::DataFolder() + "/CloudData.damaged.db";
            EXPECT_EQ(PageSizeOf(keptAsidePath), pageSize) << "the file kept aside is the one the player had";
            SqlConnection keptAside(keptAsidePath);
            EXPECT_EQ(keptAside.Execute("SELECT Serialization FROM PersistentDataDAO").rows.at(0).at(0).As<QString>(),
                      "120");
            EXPECT_EQ(keptAside.Execute("SELECT * FROM DiaryDao").rows.size(), 1);
            EXPECT_FALSE(QFile::exists(SavePath()));
        });
    }
}

}  // namespace
}  // namespace vellmoor
