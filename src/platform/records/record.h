#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/records/enum_names.h"

// One line in the public part of a struct names its stored fields. Its JSON form and its table follow from that.
//
//     struct HighscoreDao {
//         int Id = 0;
//         QString Hero;
//         RECORD(HighscoreDao, Id, Hero)
//         PRIMARY_KEY(Id)
//     };
#define RECORD(Type, ...) DERIVED_RECORD(Type, void, __VA_ARGS__)

// The same for a type that adds fields to a described base. One that adds none needs no line.
#define DERIVED_RECORD(Type, Base, ...)                                \
    using RecordType = Type;                                           \
    using RecordBase = Base;                                           \
    [[maybe_unused]] static constexpr const char* kRecordName = #Type; \
    BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

// A number field holds a number that fits its type, and never NULL unless it is optional. A record may narrow that
// further, for the values that no play can make, after its RECORD line:
//
//     STORED_VALUES(VALUES_OF(Coins, 0, kMostCoins), VALUES_OF(Level, 1, 60))
//
// A row outside them is damage, not something to read as the nearest value.
#define STORED_VALUES(...) [[maybe_unused]] static constexpr ::vellmoor::StoredValues kStoredValues[] = {__VA_ARGS__};
#define VALUES_OF(Field, least, most)       \
    (static_cast<void>(&RecordType::Field), \
     ::vellmoor::StoredValues{#Field, static_cast<qint64>(least), static_cast<qint64>(most)})

// For an enumeration whose rows may name a member that another version has and this one lacks, which its reader
// handles: any number between, member or not.
#define NUMBERS_OF(Field, least, most)      \
    (static_cast<void>(&RecordType::Field), \
     ::vellmoor::StoredValues{#Field, static_cast<qint64>(least), static_cast<qint64>(most), true})

// A moment stored as Unix seconds: 0, which also stands for none, to the last moment that a record may hold.
#define MOMENT_VALUES(Field) VALUES_OF(Field, 0, ::vellmoor::kLatestStoredMoment)

#define PRIMARY_KEY(Field) [[maybe_unused]] static constexpr const char* kPrimaryKey = #Field;

// A primary key that SQLite numbers when a row is inserted with 0 in it.
#define AUTO_INCREMENT_KEY(Field) \
    PRIMARY_KEY(Field)            \
    [[maybe_unused]] static constexpr bool kAutoIncrement = true;

namespace vellmoor {

// The last second of the year 2999, in Unix seconds: the latest moment that a record may hold. A moment later than
// now is no damage, since a clock that was ahead, or has been put back, stores one; the waits counted from it hold it
// to now. One past this no clock makes.
inline constexpr qint64 kLatestStoredMoment = 32'503'679'999;

// The least and the most that a stored number field may hold.
struct StoredValues {
    const char* field;
    qint64 least;
    qint64 most;
    bool isAnyNumber = false;
};

template <class T>
concept Record = requires { typename std::remove_cv_t<T>::RecordType; };

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// Calls `visit(name, field)` for each described field, those of the bases first.
template <Record T, class Visitor, class Level = typename T::RecordType>
void ForEachField(T& record, Visitor&& visit) {
    if constexpr (Record<typename Level::RecordBase>) {
        ForEachField<T, Visitor&, typename Level::RecordBase::RecordType>(record, visit);
    }
    using Fields = boost::describe::describe_members<Level, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

}  // namespace vellmoor
