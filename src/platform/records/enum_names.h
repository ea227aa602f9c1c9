#pragma once

#include <QString>
#include <optional>
#include <vector>

// Defines an enumeration together with its names, at namespace scope. Explicit values must be plain integers.
//     NAMED_ENUM(CardType, None, Red = 1, Blue, Green, Curse);
#define NAMED_ENUM(Type, ...)                                            \
    enum class Type : int { __VA_ARGS__ };                               \
    [[maybe_unused]] inline const ::vellmoor::EnumTable& TableOf(Type) { \
        static const ::vellmoor::EnumTable table(#Type, #__VA_ARGS__);   \
        return table;                                                    \
    }                                                                    \
    static_assert(true)

namespace vellmoor {

// The names and values of one enumeration, in declaration order.
struct EnumTable {
    EnumTable(const char* type, const char* enumerators);

    // A value that has no name is written as its number.
    QString NameOf(int value) const;
    std::optional<int> ValueOf(const QString& name, Qt::CaseSensitivity sensitivity) const;

    QString typeName;
    std::vector<std::pair<QString, int>> entries;
};

template <class E>
concept NamedEnum = requires(E value) { TableOf(value); };

template <NamedEnum E>
QString EnumName(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
    const std::optional<int> value = TableOf(E{}).ValueOf(name, sensitivity);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& [name, value] : TableOf(E{}).entries) values.push_back(static_cast<E>(value));
    return values;
}

}  // namespace vellmoor
