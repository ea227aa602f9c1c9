#pragma once

#include <QString>

namespace vellmoor {

// How many payments the test store has taken in that data folder, by its own numbering of them: 0 before the first.
// Throws when its file is there but no JSON.
qint64 TestStorePayments(const QString& folder);

// What the purchase store logs as errors when it cannot start (no connection, say), and at each later request for its
// products.
inline constexpr auto kStoreCannotStart =
    "\\[IAP\\](<color=red>The purchase store cannot start|Trying to call GetAll\\w+Products before Initialization is "
    "complete)";

// What the timed rewards log when the server's time does not come, as without a connection.
inline constexpr auto kServerTimeUnanswered = "\\[TimedReward\\]Time Server Sync FAILED";

}  // namespace vellmoor
