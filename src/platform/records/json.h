#pragma once

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointF>
#include <limits>

#include "platform/assets/asset.h"
#include "platform/records/record.h"
#include "platform/system/error.h"

// JSON for records and for what they are made of: numbers, bool, QString, QColor ("#rrggbb"), QPointF ([x, y]),
// QDateTime (ISO 8601), enumerations (by name or number), optionals, lists, maps, Refs and raw QJsonValue.
// A missing field keeps its default. A type with a form of its own has `void FromJson(const JsonReader&)`.
namespace vellmoor {

// Names the document and the field.
class JsonError : public Error {
    using Error::Error;
};

// A document and the way it is read.
struct JsonSource {
    QString name;
    // Authored content is strict: an unknown field is an error. Otherwise it is skipped, and case does not matter.
    bool strict = false;
    // Finds the asset that a text "@name" or "@archive/name" refers to; it is given the text without the "@".
    std::function<Ref<Asset>(const QString&)> resolve;
    // A web service's reply, read as the service writes it: a key matches in its case alone, and an unknown one is
    // skipped; null keeps the default, as a missing field does; a number reads as its text, and a whole number may
    // come as text.
    bool reply = false;
};

// A place in a document.
class JsonReader {
public:
    JsonReader(QJsonValue value, const JsonSource& source, QString path = {})
        : value_(std::move(value)), source_(source), path_(std::move(path)) {}

    const QJsonValue& Value() const { return value_; }
    const JsonSource& Source() const { return source_; }
    // The same place with another value, for a type that spells out a short form before reading it.
    JsonReader With(QJsonValue value) const { return {std::move(value), source_, path_}; }
    // The same object without the named fields.
    JsonReader Without(const QStringList& names) const;
    // The document and the field, as an error in reading names them.
    QString Place() const;
    [[noreturn]] void Fail(const QString& problem) const;

    std::optional<JsonReader> Field(const QString& name) const;
    std::vector<std::pair<QString, JsonReader>> Fields() const;
    std::vector<JsonReader> Elements() const;
    void RejectFieldsOtherThan(const std::vector<const char*>& known) const;

    qint64 Integer(qint64 min, qint64 max) const;
    double Number() const;
    int Enumerator(const EnumTable& table) const;
    // An asset named by "@reference", or one written in place with its "type".
    Ref<Asset> ReadAsset() const;

    void Read(bool& out) const;
    void Read(QString& out) const;
    void Read(QColor& out) const;
    void Read(QPointF& out) const;
    void Read(QDateTime& out) const;
    void Read(QJsonValue& out) const { out = value_; }
    template <class T>
    void Read(T& out) const;

    // Reads the described fields, also of a type that has its own FromJson.
    template <Record T>
    void ReadFields(T& out) const;

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

private:
    JsonReader Child(const QString& key, const QJsonValue& value) const;
    JsonReader Key(const QString& key) const;
    QJsonObject Object() const;

    QJsonValue value_;
    const JsonSource& source_;
    QString path_;
};

// Parses any JSON value, not only an object or an array.
QJsonValue ParseJson(const QByteArray& text, const QString& sourceName);
QString JsonText(const QJsonValue& value);

template <class T>
T FromJson(const QJsonValue& value, const JsonSource& source) {
    return JsonReader(value, source).As<T>();
}

template <class T>
T FromJsonText(const QString& text, const JsonSource& source) {
    return FromJson<T>(ParseJson(text.toUtf8(), source.name), source);
}

namespace detail {

template <class T>
concept SharedPointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept Map = requires { typename T::mapped_type; };

// The shortest decimal that reads back as the same float: 0.1f is written 0.1.
double ShortestDecimal(float value);

}  // namespace detail

template <Record T>
void JsonReader::ReadFields(T& out) const {
    std::vector<const char*> known;
    ForEachField(out, [&](const char* name, auto& field) {
        known.push_back(name);
        if (const auto reader = Field(name)) reader->Read(field);
    });
    if constexpr (std::is_base_of_v<Asset, T>) known.push_back("type");
    RejectFieldsOtherThan(known);
}

template <class T>
void JsonReader::Read(T& out) const {
    if (source_.reply && value_.isNull()) {
        return;
    } else if constexpr (requires { out.FromJson(*this); }) {
        out.FromJson(*this);
    } else if constexpr (NamedEnum<T>) {
        out = static_cast<T>(Enumerator(TableOf(out)));
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto kMax = std::min<quint64>(std::numeric_limits<T>::max(), std::numeric_limits<qint64>::max());
        out = static_cast<T>(Integer(std::numeric_limits<T>::min(), kMax));
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(Number());
    } else if constexpr (Record<T>) {
        ReadFields(out);
    } else if (value_.isNull()) {
        out = {};
    } else if constexpr (Optional<T>) {
        Read(out.emplace());
    } else if constexpr (detail::SharedPointer<T>) {
        using Element = std::remove_const_t<typename T::element_type>;
        static_assert(sizeof(Element) > 0, "Include the header of the type that this field refers to");
        if constexpr (std::is_base_of_v<Asset, Element>) {
            const Ref<Asset> asset = ReadAsset();
            out = std::dynamic_pointer_cast<Element>(asset);
            if (!out) Fail("a " + asset->TypeName() + " does not fit here");
        } else {
            out = std::make_shared<Element>(As<Element>());
        }
    } else if constexpr (detail::Map<T>) {
        out.clear();
        for (const auto& [key, reader] : Fields()) {
            if constexpr (std::is_same_v<typename T::key_type, QString>) {
                reader.Read(out[key]);
            } else {
                reader.Read(out[Key(key).template As<typename T::key_type>()]);
            }
        }
    } else {
        out.clear();
        for (const JsonReader& element : Elements()) out.push_back(element.As<typename T::value_type>());
    }
}

// Enumerations are written by name.
template <class T>
QJsonValue ToJson(const T& value) {
    if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.isNull() ? QJsonValue() : QJsonValue(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, QJsonValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::ShortestDecimal(value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<qint64>(value);
    } else if constexpr (std::is_same_v<T, QColor>) {
        return value.name(value.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    } else if constexpr (std::is_same_v<T, QPointF>) {
        return QJsonArray{value.x(), value.y()};
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return value.isValid() ? QJsonValue(value.toString(Qt::ISODateWithMs)) : QJsonValue();
    } else if constexpr (Optional<T> || detail::SharedPointer<T>) {
        return value ? ToJson(*value) : QJsonValue();
    } else if constexpr (Record<T>) {
        QJsonObject object;
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (detail::Map<T>) {
        QJsonObject object;
        for (const auto& [key, element] : value) object[ToJson(key).toVariant().toString()] = ToJson(element);
        return object;
    } else {
        QJsonArray array;
        for (const typename T::value_type& element : value) array.append(ToJson(element));
        return array;
    }
}

}  // namespace vellmoor
