#pragma once

#include <QColor>
#include <QStringList>
#include <deque>
#include <variant>

#include "platform/async/task.h"

// Testers' commands: static operations declared once, with tags that say how the testers' menu shows them (a button
// with fixed arguments, a button for a whole category, a text input, a live label, a keyboard shortcut, a credit
// stepper). Only a development build compiles this folder; nothing in the game calls a command.
//
// A command declares itself from a static object in its own file:
//     [[maybe_unused]] const bool kDeclared =
//     QaTools::Declare(QaTools::MakeCommand<&TimeScale::UnlockAll>("UnlockAll"),
//         {QaTools::ButtonTag{"Time Scale", "time 2x", QaTools::Values{2.0f}, 1, 1, 0.5f}, ...});
namespace vellmoor::QaTools {

// The kinds of parameter that a text input can fill, by the name the menu reports for them.
enum class ArgTypes { Int = 0, Float = 1, Double = 2, Bool = 3, String = 4 };

using Value = std::variant<int, float, double, bool, QString>;
using Values = std::vector<Value>;

// What a command gives back: nothing, a text that comes later (a label), or a number (a credit stepper).
using Result = std::variant<std::monostate, Task<QString>, double>;

struct Command {
    QString name;
    // One per parameter, in order: "Int32", "Single", "Double", "Boolean", "String", or the name of a type that a
    // text input cannot fill (such as "Int64").
    QStringList parameterTypes;
    // Throws when the values do not fit the parameters. Errors of the operation itself come through unchanged.
    std::function<Result(const Values&)> call;
};

struct ButtonTag {
    QString category;
    QString buttonName;
    // Absent: the operation is called with nothing.
    std::optional<Values> arguments;
    float colorR = 1, colorG = 1, colorB = 1;
};

struct CategoryLevelButtonTag {
    QString category;
    std::optional<Values> arguments;
};

struct InputTextTag {
    QString category;
    QString name;
    float r = 1, g = 1, b = 1;
};

struct LabelTag {
    QString category;
    std::optional<Values> args;
    // Seconds of game time between two answers.
    float updateFrequency = 1;
    float r = 1, g = 1, b = 1;
};

// Always in the category "Keyboard Shortcuts".
struct KeyboardShortcutTag {
    int key = 0;
    QString description;
};

struct CreditsButtonTag {
    QString category;
    QString creditId;
    float updateFrequency = 1;
};

using Tag =
    std::variant<ButtonTag, CategoryLevelButtonTag, InputTextTag, LabelTag, KeyboardShortcutTag, CreditsButtonTag>;

QString CategoryOf(const Tag& tag);

struct TaggedCommand {
    Command command;
    // Each tag is a widget of its own; one command may carry the same kind of tag many times.
    std::vector<Tag> tags;
};

// Every declared command, in the order of declaration within a file. A command stays where it is for the whole run,
// so that the infos may point at it.
const std::deque<TaggedCommand>& Registry();
bool Declare(Command command, std::vector<Tag> tags);

// A tool of its own that the testers' menu lists beside the commands: a test panel, a mockup, a menu.
struct Tool {
    QString name;
    std::function<void()> open;
    // Empty: always offered. A tool that needs a battle, say, says so here.
    std::function<bool()> available;
};

const std::vector<Tool>& Tools();
bool DeclareTool(Tool tool);

namespace detail {

template <class T>
QString TypeName() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, int>)
        return "Int32";
    else if constexpr (std::is_same_v<U, float>)
        return "Single";
    else if constexpr (std::is_same_v<U, double>)
        return "Double";
    else if constexpr (std::is_same_v<U, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<U, QString>)
        return "String";
    else if constexpr (std::is_same_v<U, qint64>)
        return "Int64";
    else
        return "Object";
}

template <class U, class... Alternatives>
constexpr bool IsOneOf(std::variant<Alternatives...>*) {
    return (std::is_same_v<U, Alternatives> || ...);
}
template <class U>
constexpr bool IsAlternative = IsOneOf<U>(static_cast<Value*>(nullptr));

// A value of the parameter's own type; a number of another width is taken as it stands.
template <class T>
T ValueAs(const Value& value, const QString& command) {
    using U = std::remove_cvref_t<T>;
    if constexpr (IsAlternative<U>) {
        if (const U* exact = std::get_if<U>(&value)) return *exact;
    }
    if constexpr (std::is_arithmetic_v<U> && !std::is_same_v<U, bool>) {
        if (const auto* i = std::get_if<int>(&value)) return static_cast<U>(*i);
        if (const auto* f = std::get_if<float>(&value)) return static_cast<U>(*f);
        if (const auto* d = std::get_if<double>(&value)) return static_cast<U>(*d);
    }
    throw Error("A value of the wrong type for " + command);
}

template <class R>
Result AsResult(R&& result) {
    using U = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<U, Task<QString>>)
        return Result(std::forward<R>(result));
    else if constexpr (std::is_arithmetic_v<U>)
        return Result(static_cast<double>(result));
    else
        return Result();
}

template <class R, class... Params>
Command Make(QString name, R (*function)(Params...)) {
    Command command{name, {TypeName<Params>()...}, {}};
    command.call = [function, name](const Values& values) -> Result {
        if (values.size() != sizeof...(Params)) throw Error("Wrong number of values for " + name);
        return [&]<size_t... I>(std::index_sequence<I...>) -> Result {
            if constexpr (std::is_void_v<R>) {
                function(ValueAs<Params>(values[I], name)...);
                return Result();
            } else {
                return AsResult(function(ValueAs<Params>(values[I], name)...));
            }
        }(std::index_sequence_for<Params...>());
    };
    return command;
}

}  // namespace detail

// A command over a free or static function; its parameter types come from the function's signature.
template <auto Function>
Command MakeCommand(QString name) {
    return detail::Make(std::move(name), Function);
}

// ---- What the menu makes of a tag: one record per tag, which runs the command. ----

struct ButtonInfo {
    const Command* methodInfo;
    Values args;
    QColor color;  // alpha 1
    QString buttonName;
    void Invoke() const;
};

struct CategoryLevelButtonInfo {
    const Command* methodInfo;
    Values args;
    void Invoke() const;
};

struct InputTextInfo {
    const Command* methodInfo;
    std::vector<ArgTypes> argTypes;
    QColor color;  // alpha 1
    QString name;
    // False, with the error logged, when a parameter is of a type that a text input cannot fill.
    bool valid = true;
    // One text per parameter; refuses, with a log line, a wrong count or a text that does not parse.
    void Invoke(const QStringList& texts) const;
};

struct LabelInfo {
    const Command* methodInfo;
    Values args;
    QColor color;  // alpha 0.9
    double updateDelay = 1;
    Task<QString> GetValue() const;
};

struct KeyboardShortcutInfo {
    const Command* methodInfo;
    int key;
    QString description;
};

struct CreditsButtonInfo {
    const Command* methodInfo;
    QString creditId;
    double updateFrequency = 1;
    double Invoke(const QString& creditId, double value) const;
    double GetValue() const;
};

using Info = std::variant<ButtonInfo, CategoryLevelButtonInfo, InputTextInfo, LabelInfo, KeyboardShortcutInfo,
                          CreditsButtonInfo>;

// The info of one tag of a command. A text input over a parameter it cannot fill logs "Type X not implemented".
Info MakeInfo(const Command& command, const Tag& tag);

// The infos of every tag of the registry, grouped by category (categories in the order first declared).
struct Category {
    QString name;
    std::vector<Info> infos;
};
std::vector<Category> BuildCategories();

}  // namespace vellmoor::QaTools
