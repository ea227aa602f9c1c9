#pragma once

#include "storage/i_database_provider.h"

namespace vellmoor {

// The steps that bring the synced save of an older version of the game up to date. They run before anything else gets
// the save; those that move what older versions kept on the device alone read it from the local database, which
// start-up hands over before it opens the save.
namespace Migrations {

// Beside the save, in the data folder: the save as the 1.8.0 step left it.
inline constexpr auto kBackupFileName = "BKP_1Dot7_CloudDatabase.db";

void SetLocalProviderForCloudMigration(Ref<IDatabaseProvider> provider);
// An Error when start-up has not handed the local database over.
Ref<IDatabase> GetMigrationLocalDatabase();

// Lines of a development build; a release build writes none.
void LogStarted(const QString& version, const QString& name);
void LogEnded(const QString& version, const QString& name);
void Log(const QString& version, const QString& message);
void LogError(const QString& version, const QString& message);

}  // namespace Migrations
}  // namespace vellmoor
