/*
 * Writes the registered types of the QML module as text in the qmltypes format that QML tools
 * read. DescribeQmlTypes has the types registered first, then walks Qt's list of them and turns
 * each meta-object into a component through Describe. A component holds only what its class itself
 * declares and names its base as prototype, so the bases within this namespace get components too.
 * They are collected in a map by class name, which keeps the order of the text independent of the
 * order of registration.
 */
#include "platform/scene/qml_type_info.h"

#include <private/qqmlmetatype_p.h>

#include "platform/scene/qml_types.h"

namespace vellmoor {
namespace {

bool IsOurs(const QMetaObject* type) {
    return type && QByteArray(type->className()).startsWith("vellmoor::");
}

QString Quoted(QByteArrayView text) {
    return '"' + QString::fromUtf8(text) + '"';
}

// `type: "T"`, with `isPointer` or `isList` where the C++ type is a pointer or a list.
QString TypeFields(QByteArray type) {
    QString fields;
    // Strips the list's prefix and its closing bracket, then looks for a pointer in what is left:
    // `QList<QQuickItem*>` becomes `type: "QQuickItem"; isList: true; isPointer: true`.
    for (const QByteArrayView list : {QByteArrayView("QQmlListProperty<"), QByteArrayView("QList<")}) {
        if (!type.startsWith(list)) continue;
        type = type.mid(list.size()).chopped(1);
        fields = "; isList: true";
    }
    if (type.endsWith('*')) {
        type.chop(1);
        fields += "; isPointer: true";
    }
    return "type: " + Quoted(type) + fields;
}

QString Describe(const QMetaObject& type, const QString& exported) {
    QString text = "    Component {\n";
    text += "        name: " + Quoted(type.className()) + "\n";
    text += "        accessSemantics: \"reference\"\n";
    if (type.superClass()) text += "        prototype: " + Quoted(type.superClass()->className()) + "\n";
    const int defaultProperty = type.indexOfClassInfo("DefaultProperty");
    // The lookup also finds a base's class info, which has a lower index than this type's own.
    // That one is left to the base's component.
    if (defaultProperty >= type.classInfoOffset()) {
        text += "        defaultProperty: " + Quoted(type.classInfo(defaultProperty).value()) + "\n";
    }
    if (!exported.isEmpty()) {
        text += "        exports: [\"Vellmoor/" + exported + " 1.0\"]\n";
        text += "        exportMetaObjectRevisions: [256]\n";
    }
    for (int i = type.enumeratorOffset(); i < type.enumeratorCount(); ++i) {
        const QMetaEnum enumeration = type.enumerator(i);
        QStringList values;
        for (int k = 0; k < enumeration.keyCount(); ++k) values << Quoted(enumeration.key(k));
        text += "        Enum { name: " + Quoted(enumeration.name()) + "; values: [" + values.join(", ") + "] }\n";
    }
    // Counting from the offset passes over inherited properties, which readers find through the
    // prototype. The enums above and the methods below are limited in the same way.
    for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        text += "        Property { name: " + Quoted(property.name()) + "; " + TypeFields(property.typeName());
        if (property.isRequired()) text += "; isRequired: true";
        if (!property.isWritable()) text += "; isReadonly: true";
        if (property.hasNotifySignal()) text += "; notify: " + Quoted(property.notifySignal().name());
        text += " }\n";
    }
    for (int i = type.methodOffset(); i < type.methodCount(); ++i) {
        const QMetaMethod method = type.method(i);
        if (method.access() == QMetaMethod::Private) continue;
        text += method.methodType() == QMetaMethod::Signal ? "        Signal {\n" : "        Method {\n";
        text += "            name: " + Quoted(method.name()) + "\n";
        // A method that returns nothing gets no type line.
        if (method.returnMetaType().id() != QMetaType::Void) {
            text += "            " + TypeFields(method.typeName()) + "\n";
        }
        for (int k = 0; k < method.parameterCount(); ++k) {
            text += "            Parameter { name: " + Quoted(method.parameterNames().value(k)) + "; " +
                    TypeFields(method.parameterTypes().value(k)) + " }\n";
        }
        text += "        }\n";
    }
    return text + "    }\n";
}

}  // namespace

QString DescribeQmlTypes() {
    QmlTypes::RegisterAll();
    std::map<QByteArray, QString> components;
    for (const QQmlType& registered : QQmlMetaType::qmlAllTypes()) {
        if (registered.module() != QLatin1String("Vellmoor") || !registered.metaObject()) continue;
        const QMetaObject* type = registered.metaObject();
        // Assigned, so that it replaces the entry without an export that a derived type may have
        // left for this class. The bases below use try_emplace for the opposite reason: they must
        // not overwrite a component that already has its export.
        components[type->className()] = Describe(*type, registered.elementName());
        // Stops at the first base from outside the namespace, such as one of Qt's own, which is
        // then only named as a prototype.
        for (type = type->superClass(); IsOurs(type); type = type->superClass()) {
            components.try_emplace(type->className(), Describe(*type, {}));
        }
    }
    QString text = "import QtQuick.tooling 1.2\n\n// Written by the playtest program's qml-types.\nModule {\n";
    for (const auto& [name, component] : components) text += component;
    return text + "}\n";
}

}  // namespace vellmoor
