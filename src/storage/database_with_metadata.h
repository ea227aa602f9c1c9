#pragma once

#include "platform/async/event.h"
#include "storage/i_database_provider.h"

namespace vellmoor {

// Tells two copies of a save apart. Times are Unix seconds.
struct FileMetadata {
    // For a file that has never been written.
    static FileMetadata CreateFresh();
    // That of the next write.
    static FileMetadata Update(const FileMetadata& previous);
    static FileMetadata Merge(const FileMetadata& oldMetadata, const FileMetadata& newMetadata);
    static QString RandomId();

    bool IsFresh() const { return Id.isEmpty(); }
    // Whether the last write was stamped by a clock ahead: more than a clock is ever set right by later than `now`,
    // while `now` is not behind the save's own beginning.
    bool IsStampedAhead(qint64 now) const;

    // The most that a clock put back, to set it right, moves a stamp later than now.
    static constexpr qint64 kLongestClockCorrection = 7 * 24 * 3600;
    bool operator==(const FileMetadata&) const = default;

    // When this save's lineage began.
    qint64 CreationDate = 0;
    qint64 TimeStamp = 0;
    QString Id;
};

struct FileMetadataDAO {
    int Id = 0;
    QString Guid;
    qint64 TimeStamp = 0;
    qint64 CreationDate = 0;
    RECORD(FileMetadataDAO, Id, Guid, TimeStamp, CreationDate)
    PRIMARY_KEY(Id)
    STORED_VALUES(MOMENT_VALUES(TimeStamp), MOMENT_VALUES(CreationDate))
};

// A database whose every write renews the metadata that is kept inside its file: each write takes the row that holds it
// along into its own request, so whatever is read after a write finds the metadata of that write. The writes of a
// WritesTogether take their rows along into their one request.
class DatabaseWithMetadata : public IDatabase {
public:
    explicit DatabaseWithMetadata(Ref<IDatabase> database);

    Task<> Initialize();
    const FileMetadata& Metadata() const { return metadata_; }
    // Stores exactly these values; that does not count as a write.
    Task<> UpdateMetadata(const FileMetadata& metadata);

    Task<QByteArray> GetBytes() override;
    // Renews the metadata from before the rewrite, whatever the new bytes hold.
    Task<> RewriteDatabase(QByteArray bytes) override;
    void Dispose() override { database_->Dispose(); }
    Task<> Write(DatabaseWrite write) override;
    Task<SqlResult> Read(const TableSchema& table, SqlQuery query) override;

    Event<> OnDatabaseUpdated;

private:
    Task<> RenewAfter(Task<> write);

    Ref<IDatabase> database_;
    FileMetadata metadata_;
};

class DatabaseWithMetadataProvider : public IDatabaseProvider {
public:
    static Task<Ref<DatabaseWithMetadataProvider>> Create(Ref<IDatabaseProvider> provider, bool isMigration = false);

    DatabaseWithMetadataProvider(Ref<IDatabaseProvider> provider, Ref<DatabaseWithMetadata> database)
        : provider_(std::move(provider)), database_(std::move(database)) {}

    const Ref<DatabaseWithMetadata>& TrackedDatabase() const { return database_; }

    Ref<IDatabase> GetDatabase(bool = false) override { return database_; }
    QString DatabaseName() const override { return provider_->DatabaseName(); }
    QString DatabasePath() const override { return provider_->DatabasePath(); }
    void CloseCachedConnections() override { provider_->CloseCachedConnections(); }
    void OpenCachedConnections() override { provider_->OpenCachedConnections(); }
    // `Create` hands out no provider that is not ready.
    Task<> Initialized() const override { return {}; }
    DataMigrationOptions MigrationOptions() const override { return provider_->MigrationOptions(); }

private:
    Ref<IDatabaseProvider> provider_;
    Ref<DatabaseWithMetadata> database_;
};

}  // namespace vellmoor
