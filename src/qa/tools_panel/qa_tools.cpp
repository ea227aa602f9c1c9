/*
 * Keeps the process-wide lists of commands and tools, and turns each command's tags into records
 * that the testers' menu can show and run. Declarations append to the lists; BuildCategories later
 * walks the commands, makes one info per tag through MakeInfo and groups the infos by category. An
 * info holds a pointer to its command in the registry, not a copy. Running it goes through that
 * command's call, which checks the values and throws when they do not fit; typed texts are parsed
 * first, and a text that does not parse is logged instead.
 */
#include "qa/tools_panel/qa_tools.h"

#include <QLocale>

#include "core/logging/i_logger.h"

namespace vellmoor::QaTools {
namespace {

// Built on the first call, so a static object in another file can declare a command whatever the
// order of static initialization. The deque matters too: push_back leaves references to its
// elements valid, which the pointers in the infos rely on.
std::deque<TaggedCommand>& Commands() {
    static std::deque<TaggedCommand> commands;
    return commands;
}

// Built on first use for the same reason. Being a vector, it may move its tools when another is
// declared, so don't keep a pointer to one across DeclareTool.
std::vector<Tool>& ToolList() {
    static std::vector<Tool> tools;
    return tools;
}

QColor ColorOf(float red, float green, float blue, float alpha) {
    return QColor::fromRgbF(red, green, blue, alpha);
}

// The type names that a text input can fill.
std::optional<ArgTypes> ArgTypeOf(const QString& typeName) {
    if (typeName == "String") return ArgTypes::String;
    if (typeName == "Single") return ArgTypes::Float;
    if (typeName == "Int32") return ArgTypes::Int;
    if (typeName == "Boolean") return ArgTypes::Bool;
    if (typeName == "Double") return ArgTypes::Double;
    // "Int64" and "Object", which MakeCommand reports for other types, end here and make the text
    // input invalid.
    return std::nullopt;
}

// The types start as Int for the full parameter count, so the list keeps its length when the loop
// stops early. Parameters "Single", "Int64" give Float, Int with valid false.
InputTextInfo MakeInputText(const Command& command, const InputTextTag& tag) {
    InputTextInfo info{&command, std::vector(command.parameterTypes.size(), ArgTypes::Int),
                       ColorOf(tag.r, tag.g, tag.b, 1), tag.name};
    for (qsizetype index = 0; index < command.parameterTypes.size(); ++index) {
        const QString& typeName = command.parameterTypes[index];
        const std::optional<ArgTypes> type = ArgTypeOf(typeName);
        if (!type) {
            LogError("Type " + typeName + " not implemented");
            info.valid = false;
            break;
        }
        info.argTypes[index] = *type;
    }
    return info;
}

// The value of one typed text, or none when it does not read as its type.
std::optional<Value> Parse(const QString& text, ArgTypes type) {
    // Numbers are read by the default locale: under a German one, "2,5" gives 2.5.
    const QLocale locale;
    bool isRead = false;
    switch (type) {
        case ArgTypes::Int: {
            const int value = locale.toInt(text.trimmed(), &isRead);
            if (isRead) return value;
            return std::nullopt;
        }
        case ArgTypes::Float: {
            const float value = locale.toFloat(text.trimmed(), &isRead);
            if (isRead) return value;
            return std::nullopt;
        }
        case ArgTypes::Double: {
            const double value = locale.toDouble(text.trimmed(), &isRead);
            if (isRead) return value;
            return std::nullopt;
        }
        case ArgTypes::Bool: {
            const QString word = text.trimmed();
            if (word.compare("true", Qt::CaseInsensitive) == 0) return true;
            if (word.compare("false", Qt::CaseInsensitive) == 0) return false;
            return std::nullopt;
        }
        case ArgTypes::String:
            // Not trimmed, unlike the others: spaces and an empty text are values here.
            return text;
    }
    return std::nullopt;
}

QString TypeWord(ArgTypes type) {
    switch (type) {
        case ArgTypes::Int:
            return "int";
        case ArgTypes::Float:
            return "float";
        case ArgTypes::Double:
            return "double";
        case ArgTypes::Bool:
            return "bool";
        case ArgTypes::String:
            return "string";
    }
    return {};
}

// Both parameters are taken by value because the coroutine may outlive the caller's temporaries;
// the awaited task lives inside result.
Task<QString> TextOf(Result result, QString command) {
    Task<QString>* text = std::get_if<Task<QString>>(&result);
    if (!text) throw Error("Null reference: the label " + command + " gives no text to await");
    co_return co_await *text;
}

double BalanceOf(const Result& result, const QString& stepper) {
    if (const double* balance = std::get_if<double>(&result)) return *balance;
    throw Error("The credit stepper " + stepper + " gives no balance");
}

}  // namespace

QString CategoryOf(const Tag& tag) {
    return std::visit(
        [](const auto& value) -> QString {
            // A shortcut tag has no category field, so this must be decided at compile time.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, KeyboardShortcutTag>)
                return "Keyboard Shortcuts";
            else
                return value.category;
        },
        tag);
}

const std::deque<TaggedCommand>& Registry() {
    return Commands();
}

// Returns true only so that a static bool can be initialized with it. Names are not checked for
// duplicates.
bool Declare(Command command, std::vector<Tag> tags) {
    Commands().push_back({std::move(command), std::move(tags)});
    return true;
}

const std::vector<Tool>& Tools() {
    return ToolList();
}

bool DeclareTool(Tool tool) {
    ToolList().push_back(std::move(tool));
    return true;
}

void ButtonInfo::Invoke() const {
    methodInfo->call(args);
}

void CategoryLevelButtonInfo::Invoke() const {
    methodInfo->call(args);
}

void InputTextInfo::Invoke(const QStringList& texts) const {
    if (texts.size() != static_cast<qsizetype>(argTypes.size())) {
        LogInfo("Invalid amount of args to execute the funcion " + methodInfo->name);
        return;
    }
    if (!valid) {
        LogError(
            QString("The input %1 cannot run %2: it has a parameter that no text fills").arg(name, methodInfo->name));
        return;
    }
    // All texts are parsed before the call, so one bad text means the command does not run at all:
    // for Int, Float the texts "3", "x" log an error and return.
    Values values;
    for (qsizetype index = 0; index < texts.size(); ++index) {
        const std::optional<Value> value = Parse(texts[index], argTypes[index]);
        if (!value) {
            LogError("Could not convert " + texts[index] + " to " + TypeWord(argTypes[index]));
            return;
        }
        values.push_back(*value);
    }
    methodInfo->call(values);
}

Task<QString> LabelInfo::GetValue() const {
    return TextOf(methodInfo->call(args), methodInfo->name);
}

double CreditsButtonInfo::Invoke(const QString& credit, double value) const {
    return BalanceOf(methodInfo->call({credit, value}), methodInfo->name);
}

double CreditsButtonInfo::GetValue() const {
    // Reading the balance runs the stepper's own command with a value of 0.
    return BalanceOf(methodInfo->call({creditId, 0}), methodInfo->name);
}

// The info keeps the address of command, so pass one that outlives it, such as a registry entry.
// Absent arguments become an empty list, which only a command without parameters accepts.
Info MakeInfo(const Command& command, const Tag& tag) {
    return std::visit(
        [&](const auto& value) -> Info {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, ButtonTag>) {
                return ButtonInfo{&command, value.arguments.value_or(Values{}),
                                  ColorOf(value.colorR, value.colorG, value.colorB, 1), value.buttonName};
            } else if constexpr (std::is_same_v<T, CategoryLevelButtonTag>) {
                return CategoryLevelButtonInfo{&command, value.arguments.value_or(Values{})};
            } else if constexpr (std::is_same_v<T, InputTextTag>) {
                return MakeInputText(command, value);
            } else if constexpr (std::is_same_v<T, LabelTag>) {
                return LabelInfo{&command, value.args.value_or(Values{}), ColorOf(value.r, value.g, value.b, 0.9f),
                                 value.updateFrequency};
            } else if constexpr (std::is_same_v<T, KeyboardShortcutTag>) {
                return KeyboardShortcutInfo{&command, value.key, value.description};
            } else {
                return CreditsButtonInfo{&command, value.creditId, value.updateFrequency};
            }
        },
        tag);
}

std::vector<Category> BuildCategories() {
    std::vector<Category> categories;
    for (const TaggedCommand& tagged : Registry()) {
        for (const Tag& tag : tagged.tags) {
            const QString name = CategoryOf(tag);
            auto category = std::ranges::find(categories, name, &Category::name);
            // Inserting may reallocate the vector, so the iterator it returns replaces the old
            // one. Tags in categories A, B, A give A with two infos, then B with one.
            if (category == categories.end()) category = categories.insert(categories.end(), Category{name, {}});
            category->infos.push_back(MakeInfo(tagged.command, tag));
        }
    }
    return categories;
}

}  // namespace vellmoor::QaTools
