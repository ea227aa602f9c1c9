#include "support/test_store.h"

#include <QFile>
#include <QJsonObject>

#include "platform/records/json.h"
#include "platform/services/local_billing.h"
#include "platform/system/files.h"

namespace vellmoor {

// Each payment taken is numbered from 1, and the file keeps the number of the next.
qint64 TestStorePayments(const QString& folder) {
    const QString path = folder + "/" + LocalBilling::kFileName;
    if (!QFile::exists(path)) return 0;
    return std::max<qint64>(0, ParseJson(ReadWholeFile(path), path).toObject().value("next").toInteger(1) - 1);
}

}  // namespace vellmoor
