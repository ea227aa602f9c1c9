#pragma once

#include <QString>
#include <deque>
#include <optional>

#include "platform/async/event.h"

namespace vellmoor {

enum class LogEntryKind { Message, Warning, Error, Exception, Assertion };

struct LogEntry {
    LogEntryKind kind = LogEntryKind::Message;
    QString message;
    // Empty where the line came without one.
    QString stackTrace;
};

// The in-game log console of a development build: every line that the game logs, in order, kept from the start of
// the run (the oldest go once there are too many). Logged lines arrive by themselves; Add is for a tool that has an
// entry of its own kind or with a stack trace. The console's overlay shows the entries and lets a tester select one.
namespace LogConsole {

constexpr std::size_t kMaxEntries = 2000;

void Add(LogEntryKind kind, const QString& message, const QString& stackTrace = {});
const std::deque<LogEntry>& Entries();
void Clear();

// The entry that the tester picked in the console, by its place in Entries(), or none.
std::optional<std::size_t> Selected();
void Select(std::optional<std::size_t> index);

// Raised after every change of the entries or of the selection.
Event<>& OnChanged();

}  // namespace LogConsole
}  // namespace vellmoor
