#include "platform/system/error.h"

#include "platform/system/log.h"

namespace vellmoor {

QString MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return "Unknown failure";
    }
}

void ReportFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const PlayerError& error) {
        // The player has been told, and the log was given the cause where it was found.
        Log::Warning(QString("Unhandled failure: ") + error.what());
    } catch (...) {
        Log::Error("Unhandled failure: " + MessageOf(failure));
    }
}

}  // namespace vellmoor
