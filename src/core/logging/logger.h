/*
 * Declares the logger and the configuration asset it is built from. Each entry pairs a tag with
 * four level switches, and Logger copies them when it is constructed, so later changes to the
 * configuration do not reach it.
 */
#pragma once

#include <map>

#include "core/logging/i_logger.h"
#include "platform/assets/asset.h"

namespace vellmoor {

// The levels that one tag may write.
struct ILoggerActiveTag {
    // All levels default to on, so an entry with untouched switches acts like a tag that is not
    // listed.
    bool IsLogActive = true;
    bool IsWarningLogActive = true;
    bool IsErrorLogActive = true;
    bool IsExceptionLogActive = true;
    RECORD(ILoggerActiveTag, IsLogActive, IsWarningLogActive, IsErrorLogActive, IsExceptionLogActive)
};

struct PackagesActiveTag : ILoggerActiveTag {
    PackageLogTags Tag{};
    DERIVED_RECORD(PackagesActiveTag, ILoggerActiveTag, Tag)
};

struct GameActiveTag : ILoggerActiveTag {
    // Compared as exact text, including case and spaces.
    QString Tag;
    DERIVED_RECORD(GameActiveTag, ILoggerActiveTag, Tag)
};

// A tag that is not listed writes every level.
struct LoggerConfig : Asset {
    std::vector<PackagesActiveTag> PackagesActiveTags;
    std::vector<GameActiveTag> GameActiveTags;
    // The master switch: while it is false, nothing is written, whatever the entries say.
    bool LogOnProductionEnvironment = false;
    RECORD(LoggerConfig, PackagesActiveTags, GameActiveTags, LogOnProductionEnvironment)
};

class Logger : public ILogger {
public:
    // Fails when the configuration lists a tag twice.
    explicit Logger(const LoggerConfig& config);

    void Log(const LogTag& tag, const QString& message) override;
    void LogWarning(const LogTag& tag, const QString& message) override;
    void LogError(const LogTag& tag, const QString& message) override;
    void LogException(const LogTag& tag, const std::exception_ptr& error) override;

private:
    // The member pointer selects which of the four switches decides, so one function serves all
    // levels.
    void InnerLog(bool ILoggerActiveTag::* isActive, void (*write)(const QString&), const LogTag& tag,
                  const QString& message) const;

    // Holds listed tags only; a missing key means that every level may be written.
    std::map<QString, ILoggerActiveTag> activeTags_;
    bool logOnProductionEnvironment_;
};

}  // namespace vellmoor
