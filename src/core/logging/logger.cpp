/*
 * Filters tagged lines and writes them to the platform log. The constructor gathers both lists of
 * the configuration into one map by tag text, and the public methods each hand InnerLog the switch
 * to test and the function to write with.
 */
#include "core/logging/logger.h"

#include "platform/assets/asset_types.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

// Outermost first. Exceptions carry no stack trace, so each one's trace line stays empty.
QString DescribeChain(const std::exception_ptr& error) {
    // Ends the recursion, and also covers a LogException call made outside a catch block, where
    // the default argument is null.
    if (!error) return {};
    const QString text = MessageOf(error) + "\n\n\n";
    try {
        // An exception_ptr can't be inspected directly; throwing it again lets the catch clauses
        // tell whether it carries a nested one.
        std::rethrow_exception(error);
    } catch (const std::nested_exception& outer) {
        return text + DescribeChain(outer.nested_ptr());
    } catch (...) {
        return text;
    }
}

}  // namespace

REGISTER_ASSETS(LoggerConfig);

Logger::Logger(const LoggerConfig& config) : logOnProductionEnvironment_(config.LogOnProductionEnvironment) {
    const auto add = [this](const LogTag& tag, const ILoggerActiveTag& levels) {
        // Both lists share the map, so a game tag "Audio" clashes with the package tag Audio just
        // as two equal game tags do.
        if (!activeTags_.emplace(tag.text, levels).second) throw Error("The log tag " + tag.text + " is listed twice");
    };
    for (const PackagesActiveTag& entry : config.PackagesActiveTags) add(entry.Tag, entry);
    for (const GameActiveTag& entry : config.GameActiveTags) add(entry.Tag, entry);
}

void Logger::Log(const LogTag& tag, const QString& message) {
    InnerLog(&ILoggerActiveTag::IsLogActive, Log::Info, tag, message);
}

void Logger::LogWarning(const LogTag& tag, const QString& message) {
    InnerLog(&ILoggerActiveTag::IsWarningLogActive, Log::Warning, tag, message);
}

void Logger::LogError(const LogTag& tag, const QString& message) {
    InnerLog(&ILoggerActiveTag::IsErrorLogActive, Log::Error, tag, message);
}

void Logger::LogException(const LogTag& tag, const std::exception_ptr& error) {
    // Exceptions are written as errors but obey their own switch, so a tag with errors turned off
    // can still report them.
    InnerLog(
        &ILoggerActiveTag::IsExceptionLogActive, Log::Error, tag,
        "--- !! Start of Exception Stack !! ---\n\n" + DescribeChain(error) + "--- !! End of Exception Stack !! ---\n");
}

void Logger::InnerLog(bool ILoggerActiveTag::* isActive, void (*write)(const QString&), const LogTag& tag,
                      const QString& message) const {
    const auto entry = activeTags_.find(tag.text);
    if (entry != activeTags_.end() && !(entry->second.*isActive)) return;
    // A false flag silences every tag and level. The text follows the bracket directly, as in
    // "[Store]Opened".
    if (logOnProductionEnvironment_) write("[" + tag.text + "]" + message);
}

}  // namespace vellmoor
