/*
 * Recognises the localization sources by file name and merges them into two tables, from language
 * to key to text. The file name decides the table and the language. A key may occur only once per
 * language across both tables, so the order of the sources does not change the result.
 */
#include "packer/texts.h"

namespace vellmoor::packer {

bool IsTextSource(const QString& archive, const QString& path) {
    // Accepts "shop.en.json" and "shop.pt-BR.json", but not "shop.data.json", whose middle part is
    // longer than two letters.
    return archive == "localization" && path.contains(QRegularExpression(R"(/[^./]+\.[a-z]{2}(-\w+)?\.json$)"));
}

bool IsTestersText(const QString& path) {
    return QFileInfo(path).fileName().contains(QRegularExpression(R"(^qa[-_.])"));
}

Files MergeTexts(const QStringList& sources) {
    // Both tables are there from the start, so both files are made even when a table has no texts.
    QMap<QString, QMap<QString, QVariantMap>> tables{{"General", {}}, {"Cards", {}}};
    QHash<std::pair<QString, QString>, QString> origins;
    for (const QString& source : sources) {
        const QString fileName = QFileInfo(source).fileName();
        const QString language = fileName.section('.', 1, 1);
        QVariantMap& table = tables[fileName.startsWith("cards") ? "Cards" : "General"][language];

        const QJsonObject texts = ReadJsonObject(source);
        for (const QString& key : texts.keys()) {
            if (!texts[key].isString()) throw Error(QString("%1, %2: expected a text").arg(source, key));
            // Records this file and gives back the one recorded before, which is empty for a new
            // key.
            const QString earlier = std::exchange(origins[{language, key}], fileName);
            if (!earlier.isEmpty()) throw Error(QString("%1: \"%2\" is already in %3").arg(source, key, earlier));
            table[key] = texts[key].toString();
        }
    }

    Files files;
    for (const auto& [name, languages] : tables.asKeyValueRange()) {
        QJsonObject table;
        for (const auto& [language, texts] : languages.asKeyValueRange()) {
            table[language] = QJsonObject::fromVariantMap(texts);
        }
        files[name + ".data.json"] = Compact(table);
    }
    return files;
}

}  // namespace vellmoor::packer
