/*
 * Keeps the game's logged lines in one shared, bounded list, together with the place of the
 * selected entry. A listener set up with the program's static objects sorts each line into a kind,
 * splits off an exception's stack and passes the result to Add. Add, Clear and Select all change
 * the same state and then raise OnChanged, so a listener already sees the new state.
 */
#include "qa/overlay/log_console.h"

#include "platform/system/log.h"

namespace vellmoor::LogConsole {
namespace {

struct State {
    std::deque<LogEntry> entries;
    std::optional<std::size_t> selected;
};

State& TheState() {
    // Made on first use, so a line logged while other static objects are still being set up finds
    // it ready.
    static State state;
    return state;
}

constexpr auto kExceptionStart = "--- !! Start of Exception Stack !! ---";

// An error that carries an exception's chain, or a failed assertion, is an entry of that kind.
LogEntryKind KindOf(LogLevel level, const QString& message) {
    if (level == LogLevel::Info) return LogEntryKind::Message;
    if (level == LogLevel::Warning) return LogEntryKind::Warning;
    // The exception marker is tested before the assertion prefix, so a line with both counts as an
    // exception.
    if (message.contains(kExceptionStart)) return LogEntryKind::Exception;
    if (message.startsWith("ASSERT")) return LogEntryKind::Assertion;
    return LogEntryKind::Error;
}

// An exception's chain is its stack: the line before it is the message.
LogEntry EntryOf(LogLevel level, const QString& message) {
    const LogEntryKind kind = KindOf(level, message);
    if (kind != LogEntryKind::Exception) return {kind, message, {}};
    const qsizetype start = message.indexOf(kExceptionStart);
    const QString before = message.left(start).trimmed();
    const QString stack = message.mid(start).trimmed();
    return {kind, before.isEmpty() ? stack.section('\n', 2, 2).trimmed() : before, stack};
}

[[maybe_unused]] const bool kListening = [] {
    Log::OnMessage().Subscribe(Owner::Forever(), [](LogLevel level, const QString& message) {
        const LogEntry entry = EntryOf(level, message);
        Add(entry.kind, entry.message, entry.stackTrace);
    });
    return true;
}();

}  // namespace

void Add(LogEntryKind kind, const QString& message, const QString& stackTrace) {
    State& state = TheState();
    state.entries.push_back({kind, message, stackTrace});
    if (state.entries.size() > kMaxEntries) {
        state.entries.pop_front();
        // The selection is an index, so it must move down with the entries: 5 becomes 4 and still
        // means the same entry, while 0 was the entry just removed and leaves none selected.
        if (state.selected) state.selected = *state.selected == 0 ? std::nullopt : std::optional(*state.selected - 1);
    }
    OnChanged()();
}

const std::deque<LogEntry>& Entries() {
    return TheState().entries;
}

void Clear() {
    TheState() = {};
    OnChanged()();
}

std::optional<std::size_t> Selected() {
    return TheState().selected;
}

void Select(std::optional<std::size_t> index) {
    State& state = TheState();
    // An index past the end clears the selection instead of being kept.
    state.selected = index && *index < state.entries.size() ? index : std::nullopt;
    OnChanged()();
}

Event<>& OnChanged() {
    // Never deleted, so it can still be raised while other static objects are destroyed at exit.
    static auto* event = new Event<>;
    return *event;
}

}  // namespace vellmoor::LogConsole
