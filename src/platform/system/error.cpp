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
    Log::Error("Unhandled failure: " + MessageOf(failure));
}

}  // namespace vellmoor
