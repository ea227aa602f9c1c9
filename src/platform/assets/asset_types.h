#pragma once

#include <QStringList>
#include <boost/config.hpp>

#include "platform/assets/asset.h"
#include "platform/records/json.h"

// Makes asset classes loadable under their own names. One line in the .cpp file that defines them.
#define REGISTER_ASSETS(...)                                                    \
    [[maybe_unused]] static const bool BOOST_JOIN(assetsRegistered, __LINE__) = \
        ::vellmoor::AssetTypes::Add<__VA_ARGS__>(#__VA_ARGS__)

namespace vellmoor {

// The asset classes by name. Creating and filling are apart so that assets can refer to each other in a circle.
class AssetTypes {
public:
    // An empty asset of the class that the object names in "type".
    static Ref<Asset> Create(const JsonReader& json, const QString& assetName = {});
    static void Fill(Asset& asset, const JsonReader& json);
    // Gives the asset its defaults again, and so lets go of whatever it refers to.
    static void Clear(Asset& asset);
    // Its numbers, flags and enumerators by field name, for whoever inspects an asset without knowing its class.
    static QJsonObject PlainFields(const Asset& asset);
    static QStringList Names();
    // The classes of which no asset has been made so far.
    static QStringList UnusedNames();
    // Those of them that derive from Base, whatever they are called.
    template <class Base>
    static QStringList UnusedNamesOf() {
        QStringList names = UnusedNames();
        names.removeIf([](const QString& name) { return !std::dynamic_pointer_cast<Base>(Types()[name].create()); });
        return names;
    }

    template <class... Types>
    static bool Add(const char* names) {
        Add(names, {{[] { return Ref<Asset>(std::make_shared<Types>()); }, &FillAs<Types>, &ClearAs<Types>,
                     &PlainFieldsAs<Types>}...});
        return true;
    }

private:
    struct Type {
        Ref<Asset> (*create)();
        void (*fill)(Asset&, const JsonReader&);
        void (*clear)(Asset&);
        QJsonObject (*plainFields)(const Asset&);
        bool isUsed = false;
    };

    template <class T>
    static void FillAs(Asset& asset, const JsonReader& json) {
        if constexpr (requires(T typed) { typed.FromJson(json); }) {
            static_cast<T&>(asset).FromJson(json);
        } else if constexpr (Record<T>) {
            json.ReadFields(static_cast<typename T::RecordType&>(asset));
        } else {
            json.RejectFieldsOtherThan({"type"});
        }
    }

    template <class T>
    static void ClearAs(Asset& asset) {
        static_cast<T&>(asset) = T();
    }

    template <class T>
    static QJsonObject PlainFieldsAs([[maybe_unused]] const Asset& asset) {
        QJsonObject fields;
        if constexpr (Record<T>) {
            ForEachField(static_cast<const T&>(asset), [&]<class Field>(const char* name, const Field& field) {
                if constexpr (std::is_arithmetic_v<Field> || NamedEnum<Field>) fields[name] = ToJson(field);
            });
        }
        return fields;
    }

    static void Add(const char* names, std::initializer_list<Type> types);
    static QMap<QString, Type>& Types();
};

}  // namespace vellmoor
