#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <stdexcept>
#include <utility>

namespace vellmoor {

// The base of every failure that the game raises itself.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A failure that the player is shown: the key of a shipped text and the values for its placeholders. The message is
// the log's English.
class PlayerError : public Error {
public:
    PlayerError(QString textKey, QStringList textValues, const QString& message)
        : Error(message), key(std::move(textKey)), values(std::move(textValues)) {}

    QString key;
    QStringList values;
};

QString MessageOf(const std::exception_ptr& failure);

// The one sink for failures that nobody is there to catch. It logs them as errors, which fails a test.
void ReportFailure(const std::exception_ptr& failure);

// Runs game code that was called by the frame loop or by Qt, neither of which an exception may pass through.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

}  // namespace vellmoor
