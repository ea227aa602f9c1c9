#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <boost/config.hpp>
#include <vector>

// Makes classes usable in QML under their own names. One line in the .cpp file that defines them.
#define REGISTER_QML_TYPES(...)                                                   \
    [[maybe_unused]] static const bool BOOST_JOIN(qmlTypesRegistered, __LINE__) = \
        ::vellmoor::QmlTypes::Add<__VA_ARGS__>()

// The fields of a view that its QML file sets. Each line declares a member and the property of the same name.
// A widget, a child view or a template (QQmlComponent). Loading fails if the QML file leaves it out.
#define VIEW_REF(Type, name)                    \
    Q_PROPERTY(Type* name MEMBER name REQUIRED) \
    Type* name = nullptr;

#define VIEW_OPTIONAL_REF(Type, name)  \
    Q_PROPERTY(Type* name MEMBER name) \
    Type* name = nullptr;

// A std::vector<Type*>, set as `name: [first, second]`.
#define VIEW_LIST(Type, name)                                                  \
    Q_PROPERTY(QVariantList name READ name##Variants WRITE name##FromVariants) \
    QVariantList name##Variants() const {                                      \
        return ::vellmoor::QmlTypes::ToVariants(name);                         \
    }                                                                          \
    void name##FromVariants(const QVariantList& list) {                        \
        name = ::vellmoor::QmlTypes::FromVariants<Type>(list, #name);          \
    }                                                                          \
    std::vector<Type*> name;

// An authored number, flag, text or colour with its default. Bindings that read it do not follow changes made in C++.
#define VIEW_VALUE(Type, name, initial) \
    Q_PROPERTY(Type name MEMBER name)   \
    Type name = initial;

namespace vellmoor {

// The C++ half of the QML module `Vellmoor`.
class QmlTypes {
public:
    template <class... Types>
    static bool Add() {
        (Pending().push_back([] { qmlRegisterType<Types>("Vellmoor", 1, 0, NameOf(Types::staticMetaObject)); }), ...);
        return true;
    }

    // Hands the added types to Qt, which has to wait until main() runs.
    static void RegisterAll();

    template <class T>
    static QVariantList ToVariants(const std::vector<T*>& objects) {
        QVariantList list;
        for (T* object : objects) list << QVariant::fromValue(static_cast<QObject*>(object));
        return list;
    }

    template <class T>
    static std::vector<T*> FromVariants(const QVariantList& list, const char* property) {
        std::vector<T*> objects;
        for (const QVariant& entry : list) {
            if (T* object = qobject_cast<T*>(entry.value<QObject*>())) {
                objects.push_back(object);
            } else {
                qWarning("An entry of the list \"%s\" is no %s", property, NameOf(T::staticMetaObject));
            }
        }
        return objects;
    }

private:
    static std::vector<void (*)()>& Pending();
    static const char* NameOf(const QMetaObject& type);
};

}  // namespace vellmoor
