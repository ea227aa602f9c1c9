#include "storage/database_with_metadata.h"

#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "core/tools/rng.h"
#include "platform/async/time.h"
#include "storage/sql_database.h"

namespace vellmoor {

FileMetadata FileMetadata::CreateFresh() {
    const qint64 now = Time::UtcNow().toSecsSinceEpoch();
    return {now, now, ""};
}

bool FileMetadata::IsStampedAhead(qint64 now) const {
    return now >= CreationDate && TimeStamp - now > kLongestClockCorrection;
}

// A write is stamped now, and never earlier than the one before it: a clock put back, to set it right or before the
// save's own beginning, would otherwise make this device's writes look older than its own upload. The one exception is
// a stamp that a clock ahead wrote: kept, it would stay for good and make every later write, on this device and on any
// that takes its upload, look newer than another device's, so it is taken as now, as every stored moment later than
// now is.
FileMetadata FileMetadata::Update(const FileMetadata& previous) {
    const qint64 now = Time::UtcNow().toSecsSinceEpoch();
    if (!previous.IsStampedAhead(now)) return {previous.CreationDate, std::max(now, previous.TimeStamp), RandomId()};
    Epoch::StartNoLaterThan(previous.TimeStamp, now, LoggerTags::CloudSave, "the time since the save's last write");
    return {previous.CreationDate, now, RandomId()};
}

FileMetadata FileMetadata::Merge(const FileMetadata& oldMetadata, const FileMetadata& newMetadata) {
    return {oldMetadata.CreationDate, newMetadata.TimeStamp, newMetadata.Id};
}

QString FileMetadata::RandomId() {
    const std::uint64_t bits[] = {Rng::Independent().Next(), Rng::Independent().Next()};
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(bits), sizeof bits))
        .toString(QUuid::WithoutBraces);
}

DatabaseWithMetadata::DatabaseWithMetadata(Ref<IDatabase> database) : database_(std::move(database)) {}

Task<> DatabaseWithMetadata::Initialize() {
    const std::vector<FileMetadataDAO> rows = co_await database_->GetTable<FileMetadataDAO>();
    metadata_ = rows.empty() ? FileMetadata::CreateFresh()
                             : FileMetadata{rows[0].CreationDate, rows[0].TimeStamp, rows[0].Guid};
}

Task<> DatabaseWithMetadata::UpdateMetadata(const FileMetadata& metadata) {
    metadata_ = metadata;
    return database_->InsertData(FileMetadataDAO{0, metadata.Id, metadata.TimeStamp, metadata.CreationDate});
}

Task<QByteArray> DatabaseWithMetadata::GetBytes() {
    return database_->GetBytes();
}

Task<> DatabaseWithMetadata::RewriteDatabase(QByteArray bytes) {
    co_await RenewAfter(database_->RewriteDatabase(std::move(bytes)));
    OnRewritten();
}

// The row goes into the write's own request and transaction: a write costs one request, and no file holds a write
// without the metadata that names it.
Task<> DatabaseWithMetadata::Write(DatabaseWrite write) {
    const auto file = std::dynamic_pointer_cast<SQLDatabase>(database_);
    if (!file) return RenewAfter(database_->Write(std::move(write)));
    metadata_ = FileMetadata::Update(metadata_);
    const FileMetadataDAO row{0, metadata_.Id, metadata_.TimeStamp, metadata_.CreationDate};
    file->WriteAlong(std::move(write),
                     DatabaseWrite{DatabaseWrite::Kind::Insert, &SchemaOf<FileMetadataDAO>(), {RowOf(row)}});
    OnDatabaseUpdated();
    return {};
}

Task<SqlResult> DatabaseWithMetadata::Read(const TableSchema& table, SqlQuery query) {
    return database_->Read(table, std::move(query));
}

// A queued write is answered at once, a rewrite once the file has been replaced; the row is queued right behind it.
Task<> DatabaseWithMetadata::RenewAfter(Task<> write) {
    co_await write;
    co_await UpdateMetadata(FileMetadata::Update(metadata_));
    OnDatabaseUpdated();
}

Task<Ref<DatabaseWithMetadataProvider>> DatabaseWithMetadataProvider::Create(Ref<IDatabaseProvider> provider,
                                                                             bool isMigration) {
    co_await provider->Initialized();
    const auto database = std::make_shared<DatabaseWithMetadata>(provider->GetDatabase(isMigration));
    co_await database->Initialize();
    co_return std::make_shared<DatabaseWithMetadataProvider>(provider, database);
}

}  // namespace vellmoor
