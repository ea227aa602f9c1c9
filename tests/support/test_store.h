#pragma once

#include <QString>

namespace vellmoor {

// How many payments the test store has taken in that data folder, by its own numbering of them: 0 before the first.
// Throws when its file is there but no JSON.
qint64 TestStorePayments(const QString& folder);

}  // namespace vellmoor
