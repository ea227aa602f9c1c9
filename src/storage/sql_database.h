#pragma once

#include <deque>
#include <future>
#include <set>

#include "platform/async/worker.h"
#include "storage/i_database.h"
#include "storage/writes_together.h"

namespace vellmoor {

class SqlConnection;

class DatabaseClosedException : public Error {
public:
    DatabaseClosedException() : Error("You tried to enqueue a request while the database is closed.") {}
};

// An SQLite file and its queue of requests. The requests' SQL runs on the database's own worker thread, in order, so
// that waiting for the disk never holds up a frame; their tasks complete in the frame loop. When the program quits, the
// queue is run to its end.
class SQLDatabase : public IDatabase {
public:
    // A save holds the player's progress: one that is damaged is kept aside, and nothing is written to it any more.
    // A cache holds what the game can make again, so a damaged one is made anew.
    enum class Kind { Save, Cache };

    // Opens the file, once it has passed its check. The database then lasts as long as the program, so no queued
    // write is dropped with it.
    static Ref<SQLDatabase> Create(const QString& name, const QString& path, Kind kind = Kind::Save);
    static const std::vector<Ref<SQLDatabase>>& Instances();

    // Logs every query that is read.
    static inline bool DebugMode = false;

    SQLDatabase(QString name, QString path, Kind kind);
    ~SQLDatabase() override;

    const QString& DatabaseName() const { return name_; }
    const QString& DBPath() const { return path_; }

    // While closed, new requests are refused and queued ones wait.
    void OpenConnection();
    void CloseConnection();
    bool IsOpen() const { return isOpen_; }
    // Runs every queued request now, as quitting does, for a tool that is about to copy or replace the file.
    void Flush();
    // Runs what is queued and closes the file for the rest of the run, for a testers' tool that puts other files in
    // its place before the game quits. What is asked of it afterwards is dropped with a warning, so that nothing the
    // game still does on its way out lands in the new file.
    void Retire();

    Task<QByteArray> GetBytes() override;
    Task<> RewriteDatabase(QByteArray bytes) override;
    void Dispose() override { CloseConnection(); }
    Task<> Write(DatabaseWrite write) override;
    // A write and another that goes along in its request and transaction, as a part of it: a failure of either is
    // reported as the write's.
    Task<> WriteAlong(DatabaseWrite write, std::optional<DatabaseWrite> alongside);
    Task<SqlResult> Read(const TableSchema& table, SqlQuery query) override;

private:
    friend class WritesTogether;

    struct Request {
        // Runs on the worker and touches nothing but the file and its own data.
        std::function<void()> execute;
        std::function<void()> succeed;
        std::function<void(const QString& cause, const std::exception_ptr& failure)> fail;
        // A read has no answer to give without the file, so it waits for as long as another program locks it, unless
        // the game is quitting.
        bool waitsOutALock = false;
        int attempts = 0;
    };

    template <class T>
    Task<T> Ask(std::function<T()> execute, const QString& errorText);
    void Enqueue(Request request);
    void Pump();
    void Drain();
    void StartFirst();
    bool FinishFirst();

    void CheckFile();
    void AwaitWholeReadIfLargePaged();
    void UseSmallPagesOnceRead();
    void Quit();
    std::exception_ptr Damaged(const QString& cause);
    void MakeCacheAnew(const QString& problem);

    SqlConnection& Connection();
    SqlConnection& AssureTableExistence(const TableSchema& table);
    void Disconnect();

    QString name_;
    QString path_;
    Kind kind_;
    bool isChecked_ = false;
    bool isOpen_ = false;
    bool isRefusalLogged_ = false;
    bool isQuitting_ = false;
    bool isDraining_ = false;
    bool isRetired_ = false;
    // These belong to the worker while a request is under way.
    std::unique_ptr<SqlConnection> connection_;
    std::set<const TableSchema*> createdTables_;
    // A save with larger pages than the game now uses waits to be rewritten with them until every table in it has been
    // read through its record, or the game quits.
    bool isDueSmallPages_ = false;
    std::set<QString> unreadTables_;
    std::deque<Request> requests_;
    // The writes of the WritesTogether that is open, in a request that has not started yet.
    std::shared_ptr<std::vector<DatabaseWrite>> together_;
    std::future<void> underWay_;
    // Made last, so that it goes first, waiting for what it runs.
    Worker worker_;
};

}  // namespace vellmoor
