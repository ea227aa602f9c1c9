/*
 * Reads JSON through small readers, each holding a value, the rules of its source and the path
 * that led to it. Field, Fields and Elements step down and lengthen the path, the Read overloads
 * turn a value into a type, and what does not fit ends in Fail, which throws with the document and
 * the path. The source's strict and reply flags decide how forgiving a step is. A reader keeps a
 * reference to its JsonSource, so the source must outlive it.
 */
#include "platform/records/json.h"

#include <QJsonDocument>
#include <charconv>
#include <cmath>

#include "platform/assets/asset_types.h"

namespace vellmoor {

QString JsonReader::Place() const {
    return source_.name + (path_.isEmpty() ? "" : ", " + path_);
}

void JsonReader::Fail(const QString& problem) const {
    throw JsonError(Place() + ": " + problem);
}

// The root has an empty path, so no dot comes before the first key: "deck", then "deck.cards", and
// through Elements "deck.cards[2]".
JsonReader JsonReader::Child(const QString& key, const QJsonValue& value) const {
    return {value, source_, path_.isEmpty() ? key : path_ + "." + key};
}

// JSON keys are texts, but a map may be keyed by numbers: "7" becomes the number 7, which Integer
// can read, while "Red" stays a text for Enumerator to look up.
JsonReader JsonReader::Key(const QString& key) const {
    bool isNumber = false;
    const qint64 number = key.toLongLong(&isNumber);
    return Child(key, isNumber ? QJsonValue(number) : QJsonValue(key));
}

QJsonObject JsonReader::Object() const {
    if (!value_.isObject()) Fail("expected an object");
    return value_.toObject();
}

std::optional<JsonReader> JsonReader::Field(const QString& name) const {
    const QJsonObject object = Object();
    // An exact match wins over one that differs in case.
    if (const auto exact = object.find(name); exact != object.end()) return Child(name, *exact);
    if (source_.strict || source_.reply) return std::nullopt;
    for (auto field = object.begin(); field != object.end(); ++field) {
        // The path takes the document's own spelling, so that an error names what is written
        // there.
        if (field.key().compare(name, Qt::CaseInsensitive) == 0) return Child(field.key(), *field);
    }
    return std::nullopt;
}

std::vector<std::pair<QString, JsonReader>> JsonReader::Fields() const {
    const QJsonObject object = Object();
    std::vector<std::pair<QString, JsonReader>> fields;
    for (auto field = object.begin(); field != object.end(); ++field) {
        fields.emplace_back(field.key(), Child(field.key(), *field));
    }
    return fields;
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!value_.isArray()) Fail("expected a list");
    std::vector<JsonReader> elements;
    for (const QJsonValue element : value_.toArray()) {
        // The size before the element is added is its index, counted from 0.
        elements.emplace_back(element, source_, path_ + '[' + QString::number(elements.size()) + ']');
    }
    return elements;
}

void JsonReader::RejectFieldsOtherThan(const std::vector<const char*>& known) const {
    const QJsonObject object = Object();
    // Object has already run, so a value that is not an object fails in the lenient modes too.
    if (!source_.strict) return;
    for (const QString& key : object.keys()) {
        const auto isKey = [&](const char* name) { return key == QLatin1String(name); };
        // The child needs no value; it is made for its path, which puts the unknown key into the
        // message.
        if (std::ranges::none_of(known, isKey)) Child(key, {}).Fail("unknown field");
    }
}

qint64 JsonReader::Integer(qint64 min, qint64 max) const {
    bool isNumber = false;
    // toInteger answers its argument for anything that is not a whole number.
    const qint64 value =
        source_.reply && value_.isString() ? value_.toString().toLongLong(&isNumber) : value_.toInteger(0);
    // 2.5 gives 0 above and 1 here, so it fails, while a real 0 gives 0 both times. A reply's text
    // that is no number also arrives as 0 and fails the same way.
    if (!isNumber && value != value_.toInteger(1)) Fail("expected a whole number");
    if (value < min || value > max) Fail(QString("%1 is out of range").arg(value));
    return value;
}

double JsonReader::Number() const {
    if (!value_.isDouble()) Fail("expected a number");
    return value_.toDouble();
}

int JsonReader::Enumerator(const EnumTable& table) const {
    // Outside strict mode a number is taken as it stands, so the result may have no name in the
    // table.
    if (value_.isDouble() && !source_.strict) return As<int>();
    // In strict mode a number must belong to a member: an unknown 99 becomes the name "99", which
    // ValueOf does not find.
    const QString name = value_.isDouble() ? table.NameOf(As<int>()) : As<QString>();
    const auto value = table.ValueOf(name, source_.strict ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (!value) Fail(QString("\"%1\" is not a %2").arg(name, table.typeName));
    return *value;
}

JsonReader JsonReader::Without(const QStringList& names) const {
    QJsonObject object = Object();
    for (const QString& name : names) object.remove(name);
    return With(object);
}

Ref<Asset> JsonReader::ReadAsset() const {
    if (value_.isString()) {
        const QString reference = value_.toString();
        if (!reference.startsWith('@')) Fail("a reference starts with \"@\"");
        // A source without a resolver ends in the same error as a name that is not found.
        Ref<Asset> asset = source_.resolve ? source_.resolve(reference.mid(1)) : nullptr;
        if (!asset) Fail(QString("there is no asset \"%1\"").arg(reference.mid(1)));
        return asset;
    }
    Ref<Asset> asset = AssetTypes::Create(*this);
    AssetTypes::Fill(*asset, *this);
    return asset;
}

void JsonReader::Read(bool& out) const {
    // Overload resolution prefers this function to the template Read, so the template's check for
    // a reply's null does not cover it.
    if (source_.reply && value_.isNull()) return;
    if (!value_.isBool()) Fail("expected true or false");
    out = value_.toBool();
}

void JsonReader::Read(QString& out) const {
    if (source_.reply && value_.isDouble()) {
        // Ids are texts, but a service may send one as a number.
        const double number = value_.toDouble();
        // Below 9e15 a whole double converts to qint64 exactly, so 42 becomes "42". Others get 17
        // digits, enough to read back as the same double.
        out = number == std::trunc(number) && std::abs(number) < 9e15 ? QString::number(qint64(number))
                                                                      : QString::number(number, 'g', 17);
        return;
    }
    if (!value_.isString() && !value_.isNull()) Fail("expected a text");
    out = value_.toString();
    // ToJson writes a null QString as JSON null, so an empty text must not come out as null.
    if (value_.isString() && out.isNull()) out = "";
}

void JsonReader::Read(QColor& out) const {
    out = QColor::fromString(As<QString>());
    if (!out.isValid()) Fail("expected a colour");
}

void JsonReader::Read(QPointF& out) const {
    const std::vector<JsonReader> coordinates = Elements();
    if (coordinates.size() != 2) Fail("expected [x, y]");
    out = {coordinates[0].Number(), coordinates[1].Number()};
}

void JsonReader::Read(QDateTime& out) const {
    out = QDateTime::fromString(As<QString>(), Qt::ISODateWithMs);
    // Null leaves an invalid QDateTime, which ToJson writes as null again.
    if (!out.isValid() && !value_.isNull()) Fail("expected a date and time");
}

// QJsonDocument holds only objects and arrays, so any other value travels inside an array.
QJsonValue ParseJson(const QByteArray& text, const QString& sourceName) {
    QJsonParseError error;
    const QJsonArray values = QJsonDocument::fromJson('[' + text + ']', &error).array();
    if (error.error != QJsonParseError::NoError) {
        // The offset counts the added "[", hence the 1 taken off before the line breaks are
        // counted.
        const auto line = text.left(error.offset - 1).count('\n') + 1;
        throw JsonError(QString("%1, line %2: %3").arg(sourceName, QString::number(line), error.errorString()));
    }
    // Blank text leaves the added brackets empty, and "1, 2" parses as two values; both end here.
    if (values.size() != 1) throw JsonError(sourceName + ": expected one JSON value");
    return values.first();
}

QString JsonText(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

// Widening 0.1f directly gives about 0.1000000015. Its shortest digits, "0.1", are parsed as a
// double instead.
double detail::ShortestDecimal(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return QByteArray(digits, end - digits).toDouble();
}

}  // namespace vellmoor
