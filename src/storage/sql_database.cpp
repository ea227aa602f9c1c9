#include "storage/sql_database.h"

#include "core/logging/i_logger.h"
#include "platform/async/frame_loop.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "storage/database_with_metadata.h"
#include "storage/save_files.h"

namespace vellmoor {
namespace {

constexpr int kBusyAttempts = 4;
// Long enough for a read to be answered in the frame in which it starts.
constexpr std::chrono::microseconds kWaitInFrame(500);
// On the real clock the requests that the worker answers at once are answered in the frame that asks them, and so are
// those asked by what their answers resume, for up to this much of the frame: loading, which asks one thing after
// another, then takes few frames.
constexpr std::chrono::milliseconds kAnswersInFrame(4);

std::vector<Ref<SQLDatabase>>& Registry() {
    static auto* databases = new std::vector<Ref<SQLDatabase>>;  // Never destroyed: destructors of statics may write.
    return *databases;
}

const char* ErrorTemplate(DatabaseWrite::Kind kind) {
    switch (kind) {
        case DatabaseWrite::Kind::Insert:
            return "Failed to save of type %1 with error %2";
        case DatabaseWrite::Kind::Delete:
            return "Failed to delete object of type %1 with error %2";
        case DatabaseWrite::Kind::Clear:
            return "Failed to clear DB of type %1, with error: %2";
        case DatabaseWrite::Kind::Query:
            break;
    }
    return "Failed to write query in DB of type %1, with error %2";
}

// A row that the game itself makes outside its fields' values is refused: stored, it would make the save damaged.
void CheckStoredValues(const TableSchema& table, const std::vector<SqlValues>& rows) {
    SqlResult written{.rows = rows};
    for (const TableSchema::Column& column : table.columns) written.columns << column.name;
    if (const QString outside = OutsideStoredValues(table, written); !outside.isEmpty()) {
        throw Error("Refused to write a row in which " + outside);
    }
}

void Apply(const DatabaseWrite& write, SqlConnection& connection) {
    switch (write.kind) {
        case DatabaseWrite::Kind::Insert:
            CheckStoredValues(*write.table, write.rows);
            for (const SqlValues& row : write.rows) connection.InsertOrReplace(*write.table, row);
            break;
        case DatabaseWrite::Kind::Delete:
            for (const SqlValues& row : write.rows) connection.Delete(*write.table, row);
            break;
        case DatabaseWrite::Kind::Clear:
            connection.DeleteAll(*write.table);
            break;
        case DatabaseWrite::Kind::Query:
            connection.Execute(write.query.text, write.query.arguments);
            break;
    }
}

int togetherDepth = 0;

constexpr auto kFileError = "Error while operating on the database as a file.";

// What a database is asked after a testers' tool has put other files in its place.
class ReplacedError : public Error {
public:
    explicit ReplacedError(const QString& path) : Error(path + " has been replaced; nothing more goes into it") {}
};

// Whether the failure is an error of that kind.
template <typename Kind>
bool Is(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Kind&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

Ref<SQLDatabase> SQLDatabase::Create(const QString& name, const QString& path, Kind kind) {
    const auto database = std::make_shared<SQLDatabase>(name, path, kind);
    database->OpenConnection();
    FrameLoop::EveryFrame(Phase::Tasks, database, std::bind_front(&SQLDatabase::Pump, database.get()));
    Application::OnQuit.Subscribe(database.get(), &SQLDatabase::Quit);
    return Registry().emplace_back(database);
}

const std::vector<Ref<SQLDatabase>>& SQLDatabase::Instances() {
    return Registry();
}

SQLDatabase::SQLDatabase(QString name, QString path, Kind kind)
    : name_(std::move(name)), path_(std::move(path)), kind_(kind), worker_("db " + name_) {}

SQLDatabase::~SQLDatabase() = default;

void SQLDatabase::OpenConnection() {
    if (isOpen_) return LogWarning("Can't open an already established connection with " + path_);
    const bool isFirstOpening = !isChecked_;
    CheckFile();
    Connection();
    if (isFirstOpening && kind_ == Kind::Save) AwaitWholeReadIfLargePaged();
    isOpen_ = true;
}

// Damage that only a read finds, such as a column name with a flipped bit, passes the file's check: a save rewritten
// before it had been read whole would then be kept aside as the game's rewrite, not as the file the player had.
void SQLDatabase::AwaitWholeReadIfLargePaged() {
    SqlConnection& connection = Connection();
    if (!SaveFiles::HasLargePages(connection)) return;
    isDueSmallPages_ = true;
    const SqlResult tables =
        connection.Execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    for (const auto& row : tables.rows) unreadTables_.insert(row.at(0).As<QString>());
}

// Outside any transaction, as VACUUM must be.
void SQLDatabase::UseSmallPagesOnceRead() {
    if (!std::exchange(isDueSmallPages_, false) || SaveFiles::IsRefused(path_)) return;
    unreadTables_.clear();
    SaveFiles::UseSmallPages(path_, Connection());
}

// What this run was to read has been read by now.
void SQLDatabase::Quit() {
    Drain();
    if (isOpen_ && !isRetired_) UseSmallPagesOnceRead();
}

void SQLDatabase::CloseConnection() {
    if (!isOpen_) return LogWarning("Can't close a null connection with " + path_);
    if (underWay_.valid()) underWay_.wait();
    Disconnect();
    isOpen_ = false;
}

void SQLDatabase::CheckFile() {
    if (std::exchange(isChecked_, true)) return;
    if (kind_ == Kind::Save) return SaveFiles::Check(path_);
    if (const QString problem = SaveFiles::Problem(path_); !problem.isEmpty()) MakeCacheAnew(problem);
}

void SQLDatabase::MakeCacheAnew(const QString& problem) {
    Disconnect();
    QFile::remove(path_);
    QFile::remove(path_ + "-journal");
    LogWarning(QString("%1 is damaged (%2); it is only a cache, so it is made anew").arg(path_, problem));
}

// Whoever else has the file open lets go of it before it is moved aside.
std::exception_ptr SQLDatabase::Damaged(const QString& cause) {
    if (kind_ == Kind::Cache) {
        MakeCacheAnew(cause);
        return std::make_exception_ptr(Error(path_ + " was damaged and has been made anew"));
    }
    for (const Ref<SQLDatabase>& database : Instances()) {
        if (database->path_ != path_) continue;
        if (database->underWay_.valid()) database->underWay_.wait();
        database->Disconnect();
    }
    return std::make_exception_ptr(SaveFiles::TreatAsDamaged(path_, cause));
}

Task<QByteArray> SQLDatabase::GetBytes() {
    const auto read = [this] {
        Disconnect();
        QFile file(path_);
        if (!file.exists()) return QByteArray();
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (file.error() != QFile::NoError) throw Error(path_ + ": " + file.errorString());
        return bytes;
    };
    return Ask<QByteArray>(read, kFileError);
}

Task<> SQLDatabase::RewriteDatabase(QByteArray bytes) {
    const auto rewrite = [this, bytes] {
        Disconnect();
        SqlConnection::ReplaceFile(path_, bytes);
        // Another file, which has not been read yet.
        isDueSmallPages_ = false;
        unreadTables_.clear();
        return true;
    };
    co_await Ask<bool>(rewrite, kFileError);
    OnRewritten();
}

Task<> SQLDatabase::Write(DatabaseWrite write) {
    return WriteAlong(std::move(write), {});
}

Task<> SQLDatabase::WriteAlong(DatabaseWrite write, std::optional<DatabaseWrite> alongside) {
    const auto failWith = [this](std::function<QString(const QString& cause)> error) {
        return [this, error](const QString& cause, const std::exception_ptr& failure) {
            // Damage has been reported when it was found; what is refused after it is said once. A file that a
            // testers' tool has replaced has lost nothing of the player's.
            if (Is<ReplacedError>(failure)) return;
            if (Is<DamagedSaveError>(failure) || Is<NewerSaveError>(failure)) {
                if (!std::exchange(isRefusalLogged_, true)) LogWarning("Nothing more is written to " + path_);
                return;
            }
            LogError(error(cause));
            SaveFiles::OnProgressUnsaved(path_, cause);
        };
    };
    if (togetherDepth > 0 && !isQuitting_) {
        if (together_) {
            together_->push_back(std::move(write));
            if (alongside) together_->push_back(std::move(*alongside));
            return {};
        }
        together_ = std::make_shared<std::vector<DatabaseWrite>>();
        together_->push_back(std::move(write));
        if (alongside) together_->push_back(std::move(*alongside));
        const auto execute = [this, writes = together_] {
            for (const DatabaseWrite& part : *writes) AssureTableExistence(*part.table);
            Connection().InTransaction([&] {
                for (const DatabaseWrite& part : *writes) Apply(part, Connection());
            });
        };
        const auto error = [writes = together_](const QString& cause) {
            // The metadata row that goes with every write of the synced save is not what the player has lost.
            std::vector<const DatabaseWrite*> named;
            for (const DatabaseWrite& part : *writes) {
                if (part.table != &SchemaOf<FileMetadataDAO>()) named.push_back(&part);
            }
            if (named.size() == 1) return QString(ErrorTemplate(named[0]->kind)).arg(named[0]->table->name, cause);
            QStringList tables;
            for (const DatabaseWrite& part : *writes) tables << part.table->name;
            return QString("Failed to write %1 together, with error %2").arg(tables.join(", "), cause);
        };
        Enqueue({execute, [] {}, failWith(error)});
        return {};
    }
    const auto fail = failWith([kind = write.kind, table = write.table](const QString& cause) {
        return QString(ErrorTemplate(kind)).arg(table->name, cause);
    });
    const auto execute = [this, write = std::move(write), alongside = std::move(alongside)] {
        // The tables are made outside the transaction, so that a rollback cannot take them away again.
        if (alongside) AssureTableExistence(*alongside->table);
        SqlConnection& connection = AssureTableExistence(*write.table);
        connection.InTransaction([&] {
            Apply(write, connection);
            if (alongside) Apply(*alongside, connection);
        });
    };
    Enqueue({execute, [] {}, fail});
    return {};
}

WritesTogether::WritesTogether() {
    ++togetherDepth;
}

WritesTogether::~WritesTogether() {
    if (--togetherDepth > 0) return;
    for (const Ref<SQLDatabase>& database : SQLDatabase::Instances()) database->together_.reset();
}

Task<SqlResult> SQLDatabase::Read(const TableSchema& table, SqlQuery query) {
    if (DebugMode) LogInfo("Reading Query " + query.text + " to get list of type " + table.name + " async");
    const auto read = [this, &table, query = std::move(query)] {
        SqlResult result = AssureTableExistence(table).Execute(query.text, query.arguments);
        // A value that no play can make is damage, like a broken index, and is never read as the nearest one.
        if (const QString outside = OutsideStoredValues(table, result); !outside.isEmpty()) {
            throw SqlError::Damage(path_ + ": " + outside);
        }
        return result;
    };
    return Ask<SqlResult>(read, "Error in read operation of type " + table.name + '.');
}

template <class T>
Task<T> SQLDatabase::Ask(std::function<T()> execute, const QString& errorText) {
    const TaskSource<T> source;
    const auto result = std::make_shared<T>();
    Enqueue({.execute = [result, execute] { *result = execute(); },
             .succeed = [result, source] { source.SetResult(std::move(*result)); },
             .fail =
                 [errorText, source](const QString& cause, const std::exception_ptr& failure) {
                     if (Is<DamagedSaveError>(failure) || Is<NewerSaveError>(failure) || Is<ReplacedError>(failure)) {
                         return source.SetFailure(failure);
                     }
                     LogError(errorText + ' ' + cause);
                     source.SetFailure(std::make_exception_ptr(Error(errorText + ' ' + cause)));
                 },
             .waitsOutALock = true});
    return source.AsTask();
}

void SQLDatabase::Enqueue(Request request) {
    if (isRetired_) {
        const ReplacedError replaced(path_);
        if (!std::exchange(isRefusalLogged_, true)) LogWarning(replaced.what());
        // A read gets its answer all the same, this error, so that nobody waits for one that cannot come.
        if (request.fail) request.fail(replaced.what(), std::make_exception_ptr(replaced));
        return;
    }
    if (!isOpen_) throw DatabaseClosedException();
    requests_.push_back(std::move(request));
    if (isQuitting_) Drain();
}

void SQLDatabase::Pump() {
    together_.reset();
    // While the game loads, a frame waits for each answer, a write's flush to the disk included, for as long as it has
    // time to spare: each answer that it waited for saves the chain a frame.
    const bool isPatient = FrameLoop::HasTimeToSpare();
    const auto end = isPatient ? FrameLoop::SpareTimeEnds() : std::chrono::steady_clock::now() + kAnswersInFrame;
    while (isOpen_ && !requests_.empty()) {
        if (!underWay_.valid()) StartFirst();
        const auto wait = isPatient ? end : std::min(std::chrono::steady_clock::now() + kWaitInFrame, end);
        if (underWay_.wait_until(wait) == std::future_status::timeout) return;
        // With no disk to wait for, one request a frame, as in stepped play; and a busy file is tried again next frame.
        if (!FinishFirst() || !SqlConnection::WaitsForDisk || std::chrono::steady_clock::now() >= end) return;
    }
}

// From here on no frame comes, so whatever others still write as they shut down is run at once.
void SQLDatabase::Drain() {
    isQuitting_ = true;
    if (isDraining_) return;
    const QScopedValueRollback draining(isDraining_, true);
    while (isOpen_ && !requests_.empty()) {
        if (!underWay_.valid()) StartFirst();
        FinishFirst();
    }
}

void SQLDatabase::Flush() {
    const QScopedValueRollback quitting(isQuitting_, true);
    Drain();
}

void SQLDatabase::Retire() {
    Flush();
    if (isOpen_) CloseConnection();
    isRetired_ = true;
}

// With no disk to wait for, the request runs on this thread, in FinishFirst, and stepped play repeats exactly.
void SQLDatabase::StartFirst() {
    if (kind_ == Kind::Save && SaveFiles::IsRefused(path_)) {
        underWay_ = std::async(std::launch::deferred, [path = path_] { SaveFiles::Check(path); });
        return;
    }
    const std::function<void()>& execute = requests_.front().execute;
    underWay_ = SqlConnection::WaitsForDisk ? worker_.Run([&execute] { execute(); })
                                            : std::async(std::launch::deferred, std::cref(execute));
}

// Whether the first request has been answered; one that met a lock held by another program is tried again.
bool SQLDatabase::FinishFirst() {
    std::exception_ptr failure;
    try {
        underWay_.get();
    } catch (const SqlError& error) {
        Request& first = requests_.front();
        if (error.IsBusy() && ++first.attempts < kBusyAttempts) return false;
        // Quitting waits for no other program: the read then fails as a write would.
        if (error.IsBusy() && first.waitsOutALock && !isQuitting_) {
            if (first.attempts == kBusyAttempts) LogError(path_ + " is locked by another program; waiting for it");
            return false;
        }
        failure = error.IsDamage() ? Damaged(error.what()) : std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    failure ? request.fail(MessageOf(failure), failure) : request.succeed();
    return true;
}

// Connects when needed, so that a whole-file request leaves the database usable however it ends.
SqlConnection& SQLDatabase::Connection() {
    if (!connection_) connection_ = std::make_unique<SqlConnection>(path_);
    return *connection_;
}

SqlConnection& SQLDatabase::AssureTableExistence(const TableSchema& table) {
    if (!createdTables_.contains(&table)) {
        Connection().CreateTable(table);
        createdTables_.insert(&table);
        if (unreadTables_.erase(table.name) > 0 && unreadTables_.empty()) UseSmallPagesOnceRead();
    }
    return Connection();
}

// The file may be another one by the next connection, with other tables.
void SQLDatabase::Disconnect() {
    connection_.reset();
    createdTables_.clear();
}

}  // namespace vellmoor
