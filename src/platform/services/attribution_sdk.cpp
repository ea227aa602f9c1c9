/*
 * Holds reports in memory until a start with a well-formed key and secret, then appends them to
 * the report file in arrival order. Later reports go straight through. The user id is added on
 * writing, so held entries carry the one set by then.
 */
#include "platform/services/attribution_sdk.h"

#include "platform/services/outside_services.h"
#include "platform/services/report_file.h"

namespace vellmoor {
namespace {

constexpr std::size_t kMaxHeld = 1000;

}  // namespace

void AttributionSdk::Start(const QString& key, const QString& secret) {
    if (key.size() != 20 || !secret.contains(QRegularExpression("^[[:xdigit:]]{32}$"))) {
        throw OutsideServiceError("The attribution service refuses its key or secret");
    }
    isStarted_ = true;
    Write("start", {});
    // Emptying the list as it is read keeps a second start from writing the same entries again.
    for (const auto& [kind, entry] : std::exchange(held_, {})) Write(kind, entry);
}

void AttributionSdk::Report(const QString& kind, const QJsonObject& entry) {
    if (OutsideServices::Mode(OutsideService::Attribution) == ServiceMode::Failure) {
        throw OutsideServiceError("The attribution service has failed");
    }
    if (isStarted_) {
        Write(kind, entry);
    } else if (held_.size() < kMaxHeld) {
        held_.emplace_back(kind, entry);
    }
}

void AttributionSdk::Write(const QString& kind, QJsonObject entry) const {
    entry["user"] = userId_;
    ReportFile::Append(kReport, kind, entry);
}

}  // namespace vellmoor
