/*
 * Drives the queued SQLite database and its migrations against a real file, and checks both what
 * callers are told and what reaches the disk. Requests are queued and handled as frames pass, so
 * the tests use Step to see the file between two requests, and Await or RunUntil to let the queue
 * go on. A second, direct connection to the same file serves to look past the queue or to hold a
 * lock against it. The migration tests write a version into the file, open it through a provider
 * and see which steps ran.
 */
#include <sys/resource.h>

#include <csignal>

#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "storage/data_migration.h"
#include "storage/database_provider.h"
#include "storage/save_files.h"
#include "storage/semantic_version.h"
#include "storage/sql_database.h"
#include "storage/writes_together.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The record's type name is also its table name, as the raw queries below rely on. Id is the
// primary key, so inserting a note with an Id already in use replaces the older one.
struct NoteDao {
    int Id = 0;
    QString Text;
    RECORD(NoteDao, Id, Text)
    PRIMARY_KEY(Id)
};

QString NotesPath() {
    return Application::DataFolder() + "/Notes.db";
}

QStringList TextsOf(const std::vector<NoteDao>& notes) {
    QStringList texts;
    for (const NoteDao& note : notes) texts << note.Text;
    return texts;
}

// Opens its own connection and so sees what has landed in the file at this moment, without waiting
// for queued requests. Texts in the fixture goes through the queue instead, and so comes after
// every write requested before it.
QStringList TextsInFile() {
    return TextsOf(SqlConnection(NotesPath()).Query<NoteDao>("SELECT * FROM NoteDao"));
}

// Each write, then the last row that a read after it finds.
Task<QStringList> WriteAndReadInTurn(Ref<SQLDatabase> database, int writes) {
    QStringList seen;
    for (int id = 1; id <= writes; ++id) {
        database->InsertData(NoteDao{id, QString::number(id)});
        seen << TextsOf(co_await database->GetTable<NoteDao>()).value(id - 1);
    }
    co_return seen;
}

struct Database : EngineTest {
    QStringList Texts() { return TextsOf(Await(database->GetTable<NoteDao>())); }

    Ref<SQLDatabase> database = SQLDatabase::Create("Notes", NotesPath());
};

TEST_F(Database, RunsOneRequestAFrameInOrderAndOwnsWhatItWrites) {
    NoteDao note{1, "first"};
    // The task of an insert is complete at once, before the file has changed. The caller may
    // therefore reuse the note, as the next line does, and the queued request must hold its own
    // copy.
    EXPECT_TRUE(database->InsertData(note).IsCompleted());
    // Quotes and SQL in a text have to arrive as plain data, both when the note is written and
    // when it is searched for.
    note = {2, "it's \"second\"; DROP TABLE NoteDao"};
    database->InsertData(std::vector{note, {3, "third"}});
    database->DeleteData(NoteDao{.Id = 1});
    const auto found = database->GetObjectOrDefault<NoteDao>("Text", note.Text);

    Step();
    EXPECT_THAT(TextsInFile(), ElementsAre("first"));
    // Two frames for two requests: the vector is written as one, then the delete removes "first".
    // The search is the fourth request and still waits.
    Step(2);
    EXPECT_THAT(TextsInFile(), ElementsAre(note.Text, "third"));
    EXPECT_FALSE(found.IsCompleted());
    EXPECT_EQ(Await(found).value().Id, 2);
    EXPECT_FALSE(Await(database->GetObjectOrDefault<NoteDao>("Id", 1)));
    database->ClearTable<NoteDao>();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Database, AFailedRequestChangesNothingAndTheQueueGoesOn) {
    ExpectError("Failed to write query in DB of type NoteDao, with error .*UNIQUE");
    ExpectError("Error in read operation of type NoteDao.*Txet");
    // OR FAIL makes SQLite keep the rows inserted before the one that breaks the constraint, so
    // "half" would stay in the table unless the whole request is rolled back.
    database->WriteQuery<NoteDao>("INSERT OR FAIL INTO NoteDao VALUES (1, ?), (1, ?)", {"half", "done"});
    // The misspelt column makes the read fail. Unlike the failed write, which is only logged here,
    // the read throws to whoever awaits it.
    EXPECT_THROW(Await(database->GetObjectOrDefault<NoteDao>("Txet", "x")), Error);
    database->InsertData(NoteDao{2, "kept"});
    EXPECT_THAT(Texts(), ElementsAre("kept"));
}

// Writes made together land in one frame, at the place of the first, and a failure takes them all back.
TEST_F(Database, WritesMadeTogetherLandAtOnceOrNotAtAll) {
    database->InsertData(NoteDao{1, "before"});
    std::optional<Task<std::vector<NoteDao>>> read;
    {
        // The group lasts as long as this object, so the block decides which writes belong
        // together.
        const WritesTogether together;
        database->InsertData(NoteDao{2, "paid"});
        // Requested between the two writes, yet it sees both, because the second write moves up to
        // the place of the first. It does not see "after", which is queued behind it.
        read = database->GetTable<NoteDao>();
        database->InsertData(NoteDao{3, "given"});
    }
    database->InsertData(NoteDao{4, "after"});
    Step();
    EXPECT_THAT(TextsInFile(), ElementsAre("before"));
    Step();
    EXPECT_THAT(TextsInFile(), ElementsAre("before", "paid", "given"));
    EXPECT_THAT(TextsOf(Await(*read)), ElementsAre("before", "paid", "given")) << "a read after the first sees all";
    EXPECT_THAT(Texts(), ElementsAre("before", "paid", "given", "after"));

    ExpectError("Failed to write NoteDao, NoteDao together, with error .*UNIQUE");
    {
        const WritesTogether together;
        database->InsertData(NoteDao{5, "paid"});
        // Id 1 is taken by "before", so this insert fails, and note 5 from the same group must
        // vanish with it.
        database->WriteQuery<NoteDao>("INSERT OR FAIL INTO NoteDao VALUES (1, 'again')");
    }
    EXPECT_THAT(Texts(), ElementsAre("before", "paid", "given", "after"));
}

TEST_F(Database, ABusyWriteIsRetriedInItsPlaceAndInTheEndLogged) {
    database->InsertData(NoteDao{1, "old"});
    Step();
    SqlConnection other(NotesPath());
    // Takes the write lock of the file while other connections may still read, so the queued
    // writes find it busy.
    other.Execute("BEGIN IMMEDIATE");
    database->InsertData(NoteDao{2, "given up"});
    database->InsertData(NoteDao{1, "retried"});
    // Shows that the order is kept: run after the insert it gives "retried first", run before it
    // the insert would replace the text and leave just "retried".
    database->WriteQuery<NoteDao>("UPDATE NoteDao SET Text = Text || ?", {" first"});
    ExpectError("Failed to save of type NoteDao with error .*locked");
    // The first write uses up its attempts and is logged and dropped. The second then begins while
    // the lock is still held and succeeds once it is released.
    RunUntil([&] { return !Logged("locked").isEmpty(); });
    Step();
    other.Execute("COMMIT");
    EXPECT_THAT(Texts(), ElementsAre("retried first"));
}

// Found by locking the save from outside during a run: a failed read left the battle without its next step.
TEST_F(Database, AReadWaitsOutALockedFileAndSaysSoOnce) {
    database->InsertData(NoteDao{1, "kept"});
    Step();
    SqlConnection other(NotesPath());
    // An exclusive lock shuts out readers too, unlike BEGIN IMMEDIATE.
    other.Execute("BEGIN EXCLUSIVE");
    const auto read = database->GetTable<NoteDao>();
    ExpectError("Notes.db is locked by another program; waiting for it");
    RunUntil([&] { return !Logged("locked by another program").isEmpty(); });
    // More frames with the lock still held: the read neither fails nor completes, and the count at
    // the end shows that the message is not repeated.
    Step(3);
    EXPECT_FALSE(read.IsCompleted());
    other.Execute("COMMIT");
    EXPECT_THAT(TextsOf(Await(read)), ElementsAre("kept"));
    EXPECT_EQ(Logged("locked by another program").size(), 1);
}

TEST_F(Database, QuittingGivesUpAReadThatWaitsForALockedFile) {
    SqlConnection other(NotesPath());
    other.Execute("BEGIN EXCLUSIVE");
    const auto read = database->GetTable<NoteDao>();
    ExpectError("Notes.db is locked by another program; waiting for it");
    ExpectError("Error in read operation of type NoteDao.*locked");
    RunUntil([&] { return !Logged("locked by another program").isEmpty(); });
    // The lock is still held here, so the shutdown has to end the waiting read itself. Whoever
    // awaits the read gets the error.
    Shutdown();
    EXPECT_THROW(Await(read), Error);
    other.Execute("COMMIT");
}

TEST_F(Database, AClosedDatabaseRefusesNewRequestsAndKeepsQueuedOnes) {
    database->InsertData(NoteDao{1, "queued"});
    database->CloseConnection();
    // The refused note is not queued either: after reopening, the table holds just the one from
    // before the close.
    EXPECT_THROW(database->InsertData(NoteDao{}), DatabaseClosedException);
    Step(3);
    // The queue rests while the database is closed, and the frames that pass leave the file empty.
    EXPECT_EQ(QFileInfo(NotesPath()).size(), 0);
    database->OpenConnection();
    EXPECT_THAT(Texts(), ElementsAre("queued"));
}

// A testers' tool that puts other files in place of the save retires its database first. What the game still asks
// of it goes nowhere, and a read gets its answer all the same: the error that names the file.
TEST_F(Database, ARetiredDatabaseWritesNothingMoreAndAnswersEveryReadWithItsError) {
    database->InsertData(NoteDao{1, "kept"});
    database->Retire();
    database->InsertData(NoteDao{2, "dropped"});
    const auto read = database->GetTable<NoteDao>();
    const auto bytes = database->GetBytes();
    Step(3);
    // The two tasks have different result types, and their jobs give them a common one. Both must
    // end as failed, since a read left unanswered would keep its caller waiting.
    for (const std::shared_ptr<Job>& job : {read.GetJob(), bytes.GetJob()}) {
        EXPECT_EQ(job->GetStatus(), Job::Status::Failed);
        EXPECT_THAT([&] { job->RethrowFailure(); },
                    ThrowsMessage<Error>(HasSubstr("Notes.db has been replaced; nothing more goes into it")));
    }
    // The write requested before Retire is in the file and the later one is not. The refusal is
    // logged once, although three requests met it.
    EXPECT_THAT(TextsInFile(), ElementsAre("kept"));
    EXPECT_EQ(Logged("has been replaced").size(), 1);
}

TEST_F(Database, TheFileIsReplacedWholeOrNotAtAll) {
    // Taken before the first insert, so this copy of the file has no NoteDao table yet.
    const QByteArray withoutTable = Await(database->GetBytes());
    database->InsertData(NoteDao{1, "saved"});
    const QByteArray saved = Await(database->GetBytes());

    ExpectError("Error while operating on the database as a file");
    // One is cut off in the middle, the other is no database at all. Both must be refused before
    // the present file is given up.
    for (const QByteArray& damaged : {saved.left(saved.size() / 2), QByteArray("<html>Bad gateway</html>")}) {
        EXPECT_THROW(Await(database->RewriteDatabase(damaged)), Error);
        EXPECT_THAT(Texts(), ElementsAre("saved"));
    }

    Await(database->RewriteDatabase(withoutTable));
    // The new file lacks the table although this database has written notes before, so the table
    // has to be created again for the insert to succeed.
    database->InsertData(NoteDao{2, "new file"});
    EXPECT_THAT(Texts(), ElementsAre("new file"));
    Await(database->RewriteDatabase(saved));
    EXPECT_THAT(Texts(), ElementsAre("saved"));
}

TEST_F(Database, AFullDiskIsReportedAndLeavesTheSaveAsItWas) {
    database->InsertData(NoteDao{1, "saved"});
    Step();
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error, as it would on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    ExpectError("Failed to save of type NoteDao with error .*Notes.db: .*disk");
    // Half a million characters cannot fit under the limit of 64 KiB. The write was to replace
    // note 1, so the old text must still be there afterwards, and the small note behind it still
    // goes through.
    database->InsertData(NoteDao{1, QString(500'000, 'x')});
    database->InsertData(NoteDao{2, "small"});
    EXPECT_THAT(Texts(), ElementsAre("saved", "small"));
}

TEST_F(Database, QuittingFinishesTheWorkersQueueAndWhatIsWrittenAfterwards) {
    SqlConnection::WaitsForDisk = true;
    database->CloseConnection();
    database->OpenConnection();
    for (int id = 0; id < 30; ++id) database->InsertData(NoteDao{id, "queued"});
    // This insert is made while the game is quitting. It replaces note 0, so the result is "last
    // words" followed by the 29 other notes, in the order of their Ids.
    Application::OnQuit.Subscribe(database, [&] { database->InsertData(NoteDao{0, "last words"}); });
    Step(3);
    Shutdown();
    EXPECT_EQ(TextsInFile(), QStringList("last words") + QStringList(29, "queued"));
}

// Loading asks one thing after another: on the real clock the worker answers each in turn, and what the disk answers at
// once is answered within the frame that asks it, so that the chain takes far fewer frames than requests (not checked
// here: a loaded machine answers later).
TEST_F(Database, OnTheRealClockAChainOfRequestsIsAnsweredInOrder) {
    SqlConnection::WaitsForDisk = true;
    const Task<QStringList> asked = WriteAndReadInTurn(database, 10);
    RunUntil([&] { return asked.IsCompleted(); }, "the chain of requests");
    EXPECT_THAT(asked.Result(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
}

TEST_F(Database, ForAPlayerAFrameNeverWaitsForTheFile) {
    SqlConnection::WaitsForDisk = true;
    SqlConnection other(NotesPath());
    other.Execute("BEGIN EXCLUSIVE");
    database->InsertData(NoteDao{1, "patient"});
    QElapsedTimer clock;
    clock.start();
    Step(2);
    // The limit in milliseconds covers both frames. The lock is held throughout, so a frame that
    // waited for the file to become free would go past it.
    EXPECT_LT(clock.elapsed(), 900);
    other.Execute("COMMIT");
    EXPECT_THAT(Texts(), ElementsAre("patient"));
}

struct Migration : EngineTest {
    // The step notes its version before it may throw, so a failing step appears in ran as well. It
    // refers to this fixture and must not run after the fixture is gone.
    void AddStep(const QString& version, const QString& package = DataMigration::kApplication) {
        const auto run = [this, version](Ref<IDatabaseProvider>) {
            ran << version;
            if (version == failingStep) throw Error("out of luck");
            return Task<>();
        };
        DataMigration::AddStep({"To " + version, version, run, package, {}, "Vellmoor.Notes.NoteSteps"});
    }

    // Writes past the provider, straight into the file, so that the next Open finds a file last
    // used by the given version.
    static void RecordVersion(const QString& version) {
        SqlConnection file(NotesPath());
        file.CreateTable(SchemaOf<DataMigrationDao>());
        file.InsertOrReplace(DataMigrationDao{"Application", version});
    }

    // Gives the version that the file then names.
    QString Open(DataMigrationOptions options = DataMigrationOptions::Update) {
        // Cleared at every opening, so that ran lists the steps of the latest one.
        ran.clear();
        const auto provider = DatabaseProvider::Create("Notes", NotesPath(), options);
        Await(provider->Initialized());
        Step(2);
        return Await(provider->GetDatabase()->GetObjectOrDefault<DataMigrationDao>("Package", "Application"))->Version;
    }

    QStringList ran;
    QString failingStep;
};

TEST_F(Migration, RunsTheStepsBetweenTheRecordedAndTheRunningVersionInOrder) {
    // Added out of order, with numbers that would sort wrongly as text: 1.10 comes after 1.6.0.
    for (const char* version : {"1.10", "99.0", "1.5", "2.0.0", "1.4", "1.6.0"}) AddStep(version);
    EXPECT_EQ(Open(), Application::Version());
    EXPECT_THAT(ran, IsEmpty()) << "A new file needs no step";

    RecordVersion("1.5.0");
    EXPECT_EQ(Open(), Application::Version());
    // The recorded version itself is excluded, and "1.5" equals "1.5.0", so that step does not
    // run. The step to 99.0 lies above the running version and is reported instead of run.
    EXPECT_THAT(ran, ElementsAre("1.6.0", "1.10", "2.0.0"));
    EXPECT_EQ(Logged("higher than current version\n To 99.0 in class Vellmoor.Notes.NoteSteps").size(), 1);

    RecordVersion("1.5.0");
    // With this option the file gets the running version without any step being run.
    EXPECT_EQ(Open(DataMigrationOptions::OnlyRegisterVersion), Application::Version());
    EXPECT_THAT(ran, IsEmpty());
}

// An older game would write back its rows without what the newer one keeps in them: it neither updates such a file
// nor writes it, and leaves the version that the file names.
TEST_F(Migration, AFileOfANewerGameIsRefusedAndLeftAsItWas) {
    AddStep("1.1");
    RecordVersion("50.0");
    const QByteArray before = ReadWholeFile(NotesPath());
    EXPECT_THROW(Open(), NewerSaveError);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_TRUE(ReadWholeFile(NotesPath()) == before);
}

TEST_F(Migration, AFailedRunIsLoggedAndTriedAgainAtTheNextStart) {
    for (const char* version : {"1.1", "1.2", "1.3"}) AddStep(version);
    RecordVersion("1.0");
    failingStep = "1.2";
    ExpectError("migration of Notes failed: out of luck");
    // Step 1.1 succeeded, but the file still names 1.0: the version moves on when the whole run
    // has succeeded. Step 1.3 was not tried after the failure.
    EXPECT_EQ(Open(), "1.0");
    EXPECT_THAT(ran, ElementsAre("1.1", "1.2"));

    failingStep.clear();
    EXPECT_EQ(Open(), Application::Version());
    // The next start begins again at the recorded version, so 1.1 runs a second time.
    EXPECT_THAT(ran, ElementsAre("1.1", "1.2", "1.3"));
}

TEST_F(Migration, OnlyTheMigrationGetsTheDatabaseUntilItHasFinished) {
    RecordVersion("1.0");
    const auto provider = DatabaseProvider::Create("Notes", NotesPath(), DataMigrationOptions::Update);
    // Between creation and the end of the migration a plain request for the database throws.
    // Afterwards it gives the same object as the call with true.
    EXPECT_THAT([&] { provider->GetDatabase(); }, ThrowsMessage<Error>(HasSubstr("you must finish data migration")));
    Await(provider->Initialized());
    EXPECT_EQ(provider->GetDatabase(), provider->GetDatabase(true));
}

TEST(SemanticVersions, Ascend) {
    // Neighbours are compared, so each text must be strictly below the next. Numbers compare as
    // numbers (2 before 10, 1.4.1 before 1.10), a numeric pre-release comes before a word, and a
    // pre-release before its release. A build suffix counts as well: 1.4 comes before 1.4.0+7,
    // although Semantic Versioning ignores it for precedence.
    const QStringList texts{"0", "1.4-2", "1.4-10", "1.4-beta", "1.4-beta.1", "1.4", "1.4.0+7", "1.4.1", "1.10"};
    for (int place = 1; place < texts.size(); ++place) {
        EXPECT_TRUE(SemanticVersion(texts[place - 1]) < SemanticVersion(texts[place])) << qPrintable(texts[place]);
    }
    EXPECT_THROW(SemanticVersion("1.x"), Error);
}

}  // namespace
}  // namespace vellmoor
