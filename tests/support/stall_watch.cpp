/*
 * Keeps the last moment at which each way of input, touch and the back key, was seen to work.
 * Check moves them forward and reports once the older one lies the whole patience back.
 */
#include "support/stall_watch.h"

#include <QJsonArray>

#include "platform/async/time.h"
#include "platform/system/diagnostics.h"

namespace vellmoor {

// Real time, since game time stands still in a pause that nothing can end.
StallWatch::StallWatch(const Harness& game, double patienceSeconds)
    : game_(game),
      patienceSeconds_(patienceSeconds),
      touchWorkedAt_(Time::RealNow()),
      backKeyWorkedAt_(touchWorkedAt_) {}

std::optional<QString> StallWatch::Check() {
    const double now = Time::RealNow();
    if (!game_.Tappables().empty()) touchWorkedAt_ = now;
    const bool isLocked = !Diagnostics::Read("back_key")["locks"].toArray().isEmpty();
    if (!isLocked || !Diagnostics::Read("popups").toArray().isEmpty()) backKeyWorkedAt_ = now;

    // With a patience of 10, touch last working at 100 and the back key at 107, the report comes
    // at 110 and names touch.
    if (now - std::min(touchWorkedAt_, backKeyWorkedAt_) < patienceSeconds_) return std::nullopt;
    const QString what = touchWorkedAt_ <= backKeyWorkedAt_ ? "Nothing could be tapped" : "The back key was locked";
    return QString("%1 for %2 s\n%3").arg(what).arg(patienceSeconds_).arg(game_.DescribeState());
}

}  // namespace vellmoor
